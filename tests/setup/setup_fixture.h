// Test doubles for usernest: the portable registry in memory with helpers to
// fill and inspect it, a dialog that records every box and plays back
// scripted answers, and a temporary folder of choice.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "common/little_endian.h"
#include "platform/counting_registry_calls.h"
#include "platform/portable/code_page.h"
#include "platform/portable/memory_registry.h"
#include "platform/portable/reg_file.h"
#include "platform/portable/reg_key.h"
#include "registry/registry.h"
#include "settings_catalogue.h"
#include "usernest_setup.h"

struct ShownBox {
  std::string caption;
  std::string text;
  platform::Buttons buttons;
};

class ScriptedDialogs final : public platform::Dialogs {
 public:
  std::deque<platform::Answer> answers;  // for Yes/No boxes, in order
  std::vector<ShownBox> shown;

  platform::Answer Show(const std::string& caption, const std::string& text,
                        platform::Buttons buttons) override {
    shown.push_back({caption, text, buttons});
    if (buttons == platform::Buttons::kOk) return platform::Answer::kOk;
    if (answers.empty()) ADD_FAILURE() << "unexpected question: " << text;
    const platform::Answer answer = answers.empty() ? platform::Answer::kNo : answers.front();
    if (!answers.empty()) answers.pop_front();
    return answer;
  }
};

class FixedTempFolder final : public platform::TempFolder {
 public:
  std::string folder = "C:\\Users\\ada\\AppData\\Local\\Temp\\";
  bool fails = false;

  std::uint32_t TempPath(std::uint32_t size, char* buffer) override {
    if (fails) return 0;
    if (folder.size() + 1 > size) return static_cast<std::uint32_t>(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<std::uint32_t>(folder.size());
  }
};

inline const std::string kMachineKey = "SOFTWARE\\Quorrel\\Corvane Lite\\3.0";
inline const std::string kUserKey = "SOFTWARE\\Quorrel\\Corvane Lite\\3.0";

// The key at `path` (levels joined by backslashes) below a root, or null.
inline platform::RegKey* FindKey(platform::RegKey& root, const std::string& path) {
  platform::RegKey* key = &root;
  std::size_t start = 0;
  while (key != nullptr && start <= path.size()) {
    const auto end = path.find('\\', start);
    key = key->FindSubkey(platform::AnsiToUtf16(path.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return key;
}

inline platform::RegKey& MakeKey(platform::RegKey& root, const std::string& path) {
  platform::RegKey* key = &root;
  std::size_t start = 0;
  while (true) {
    const auto end = path.find('\\', start);
    key = &key->Subkey(platform::AnsiToUtf16(path.substr(start, end - start)));
    if (end == std::string::npos) return *key;
    start = end + 1;
  }
}

// Stores raw ANSI bytes as a REG_SZ, exactly as given (no NUL added).
inline void PutRawString(platform::RegKey& key, const std::string& name, const std::string& bytes) {
  auto data = platform::StringData(platform::AnsiToUtf16(bytes));
  data.resize(data.size() - 2);
  key.SetValue(platform::AnsiToUtf16(name), platform::kRegSz, std::move(data));
}

inline void PutString(platform::RegKey& key, const std::string& name, const std::string& text) {
  PutRawString(key, name, text + std::string(1, '\0'));
}

// The text of a REG_SZ value as stored (NUL included), or "<none>".
inline std::string StoredText(platform::RegKey& root, const std::string& keyPath,
                              const std::string& name) {
  platform::RegKey* key = FindKey(root, keyPath);
  if (key == nullptr) return "<no key>";
  const platform::RegValue* value = key->FindValue(platform::AnsiToUtf16(name));
  if (value == nullptr) return "<none>";
  const std::u16string text = common::ReadUtf16Le(value->data);
  return platform::Utf16ToAnsi(text);
}

// A machine-wide installation with every value the catalogue and the folder
// values need; each value is "<section>|<name>".
inline void InstallEverything(platform::MemoryRegistry& registry) {
  platform::RegKey& product = MakeKey(*registry.Root(platform::kLocalMachine), kMachineKey);
  for (const SectionBlock& block : SettingsCatalogue()) {
    platform::RegKey& section = MakeKey(product, std::string(block.section));
    for (const auto name : block.valueNames) {
      // The second visit of a section reads the first one's values.
      if (section.FindValue(platform::AnsiToUtf16(name)) == nullptr) {
        PutString(section, std::string(name), std::string(block.section) + "|" + std::string(name));
      }
    }
  }
  platform::RegKey& path = MakeKey(product, "Path");
  for (const char* name :
       {"CorvExePath", "CorvLogPath", "CorvParmPath", "CorvScriptPath", "CorvTutorPath"}) {
    PutString(path, name, std::string("Path|") + name);
  }
}

// The program's objects over an in-memory registry, put together as the
// Windows entry point puts them: the Registry module reaches the registry
// through the seam's count of failed per-user writes. `Layer` stands between
// the registry and that count: the registry itself (a reference), or a test's
// own calls that watch or break what passes, made from the registry.
template <typename Layer>
struct LayeredHarness {
  platform::MemoryRegistry registry;
  Layer layer{registry};
  platform::CountingRegistryCalls counted{layer};
  ScriptedDialogs dialogs;
  FixedTempFolder tempFolder;
  Registry access{counted};
  UsernestSetup form{access, dialogs, tempFolder};

  platform::RegKey& Machine() { return *registry.Root(platform::kLocalMachine); }
  platform::RegKey& User() { return *registry.Root(platform::kCurrentUser); }
  std::string MachineHive() { return platform::WriteRegFile(Machine(), "HKEY_LOCAL_MACHINE"); }

  // Runs the sequence; the exit status of the Windows program.
  int Run() {
    const SetupOutcome outcome = form.Form_Load();
    return ExitStatus(outcome, counted.FailedUserWrites());
  }
};

using SetupHarness = LayeredHarness<platform::MemoryRegistry&>;

inline constexpr char kPleaseInstall[] =
    "Please install Corvane 3.0 (while logged on as Administrator) before setting up the user registry";

inline std::string MissingMessage(const std::string& section, const std::string& name) {
  return "Setting: HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorrel\\Corvane Lite\\3.0\\" + section + "\\" +
         name + " not found.\rCorvane 3.0 is improperly installed.\r\r" + kPleaseInstall;
}
