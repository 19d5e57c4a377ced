#include "usernest_setup.h"

#include <array>
#include <cstring>
#include <vector>

#include "settings_catalogue.h"

namespace {

const std::string kMachineProductKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0";
const std::string kUserProductKey = "HKEY_CURRENT_USER\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0";

// Parents come before children. kUserProductKey must stay defined above, because these strings are
// built at start-up in the order in which they are written.
const std::array<std::string, 4> kUserKeysToCreate{
    "HKEY_CURRENT_USER\\SOFTWARE",
    "HKEY_CURRENT_USER\\SOFTWARE\\Quorrel",
    "HKEY_CURRENT_USER\\SOFTWARE\\Quorrel\\Corvane Lite",
    kUserProductKey,
};

// Copied last, after the catalogue.
const std::array<std::string, 5> kFolderValues{
    "CorvExePath", "CorvLogPath", "CorvParmPath", "CorvScriptPath", "CorvTutorPath",
};

const std::string kCaption = "Usernest";
// Line breaks in message boxes are lone carriage returns.
const std::string kPleaseInstall =
    "Please install Corvane 3.0 (while logged on as Administrator) before setting up the user registry";
const std::string kNotInstalledText = "Corvane 3.0 has not been installed!\r\r" + kPleaseInstall;
const std::string kQuestionText = "Setup Corvane 3.0 registry settings for current user?";
const std::string kCompleteText = "Corvane 3.0 registry setup complete.";

// Room for 255 characters and the NUL.
constexpr std::uint32_t kTempBufferSize = 256;

// Both sentinels of a registry read mean that the value is missing.
bool IsMissing(const std::string& value) { return value.empty() || value == "Error"; }

}  // namespace

SetupOutcome UsernestSetup::Form_Load() {
  const std::string installation =
      registry_.ReadTextValue(kMachineProductKey + "\\Path", "CorvExePath");
  // Written on every run, before the installation test and the question.
  SetTempPaths();

  if (IsMissing(installation)) {
    dialogs_.Show(kCaption, kNotInstalledText, platform::Buttons::kOk);
    Unload();
    return SetupOutcome::kNotInstalled;
  }

  // A question that could not be shown goes on as No does; only the outcome
  // says that no one was asked.
  const platform::Answer answer = dialogs_.Show(kCaption, kQuestionText, platform::Buttons::kYesNo);
  const bool consent = answer == platform::Answer::kYes;
  if (consent) {
    try {
      for (const auto& key : kUserKeysToCreate) registry_.EnsureKey(key);
      CopyAllSettings();
      for (const auto& name : kFolderValues) CopySetting("Path", name);
    } catch (const ProgramEnd& end) {
      // The copy has shown its message; nothing else happens in this run.
      return end.outcome;
    }
  }

  dialogs_.Show(kCaption, kCompleteText, platform::Buttons::kOk);
  Unload();
  if (answer == platform::Answer::kNotShown) return SetupOutcome::kQuestionNotShown;
  return consent ? SetupOutcome::kCompleted : SetupOutcome::kDeclined;
}

void UsernestSetup::Form_Unload(int& /*cancel*/) {}

void UsernestSetup::Unload() {
  int cancel = 0;
  Form_Unload(cancel);
}

void UsernestSetup::CopyAllSettings() {
  for (const SectionBlock& block : SettingsCatalogue()) {
    const std::string section(block.section);
    registry_.EnsureKey(kUserProductKey + "\\" + section);
    for (const std::string_view name : block.valueNames) CopySetting(section, std::string(name));
  }
}

// A value the user already has is overwritten without being looked at, so a repeated setup puts
// the machine's setting back.
void UsernestSetup::CopySetting(const std::string& section, const std::string& valueName) {
  std::string value = registry_.ReadTextValue(kMachineProductKey + "\\" + section, valueName);
  if (IsMissing(value)) {
    const std::string message =
        "Setting: " + kMachineProductKey + "\\" + section + "\\" + valueName +
        " not found.\rCorvane 3.0 is improperly installed.\r\r" + kPleaseInstall;
    dialogs_.Show(kCaption, message, platform::Buttons::kOk);
    throw ProgramEnd{SetupOutcome::kSettingMissing};
  }
  // Data stored with two closing NULs still carries one after the read: "abc\0" is cut to "abc"
  // here.
  value = CutAtNul(value);

  const std::string target = kUserProductKey + "\\" + section;
  registry_.EnsureKey(target);
  registry_.WriteTextValue(target, valueName, value);
}

std::string UsernestSetup::CutAtNul(const std::string& text) {
  // Without a NUL, find gives npos and substr keeps the whole text.
  return text.substr(0, text.find('\0'));
}

std::string UsernestSetup::GetTempDir() {
  // The zero fill turns a failure into the empty text: TempPath then writes nothing, and its
  // return value is not looked at.
  std::vector<char> buffer(kTempBufferSize, '\0');
  tempFolder_.TempPath(kTempBufferSize, buffer.data());
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));  // up to the first NUL
}

void UsernestSetup::SetTempPaths() {
  const std::string folder = GetTempDir();
  // On a user's first run this comes before Form_Load creates the parent keys; on Windows,
  // RegCreateKeyA creates missing parents itself.
  registry_.EnsureKey(kUserProductKey + "\\Path");
  registry_.WriteTextValue(kUserProductKey + "\\Path", "CorvTempPath", folder);
  registry_.EnsureKey(kUserProductKey + "\\AbInitio");
  registry_.WriteTextValue(kUserProductKey + "\\AbInitio", "IntegralPath", folder);
}
