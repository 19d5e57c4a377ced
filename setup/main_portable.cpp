// usernest for Linux and other POSIX systems: the registry lives in two .reg
// files (see hive_locations.h), the message boxes on the terminal.
#include <iostream>
#include <string>
#include <string_view>

#include "exit_status.h"
#include "platform/portable/hive_file.h"
#include "platform/portable/hive_locations.h"
#include "platform/portable/memory_registry.h"
#include "platform/portable/reg_file.h"
#include "platform/portable/temp_folder.h"
#include "platform/portable/terminal_dialog.h"
#include "registry/registry.h"
#include "usernest_setup.h"

namespace {

// A message about a hive file on standard error, naming what named the file.
void Report(const std::string& message, const platform::HiveLocation& hive) {
  std::cerr << "usernest: " << message << " (" << hive.Origin() << ")\n";
}

// What reading a hive file found.
enum class HiveRead {
  kLoaded,      // the file was read into its root
  kMissing,     // there is no such file: the hive is empty
  kUnreadable,  // the file cannot be read; standard error says why
};

// Reads one hive file into the tree of its root.
HiveRead Load(const platform::HiveLocation& hive, std::string_view rootName,
              platform::RegKey& root) {
  try {
    return platform::LoadHiveFile(hive.path, rootName, root) ? HiveRead::kLoaded
                                                             : HiveRead::kMissing;
  } catch (const platform::RegFileError& error) {
    Report(error.what(), hive);
    return HiveRead::kUnreadable;
  }
}

}  // namespace

int main() {
  const platform::HiveLocations hives = platform::HiveLocationsFromEnvironment();
  platform::MemoryRegistry registry;
  const HiveRead machine =
      Load(hives.machine, "HKEY_LOCAL_MACHINE", *registry.Root(platform::kLocalMachine));
  if (machine == HiveRead::kUnreadable) return kExitUnreadableHive;
  // A missing user hive is a user's first run.
  if (Load(hives.user, "HKEY_CURRENT_USER", *registry.Root(platform::kCurrentUser)) ==
      HiveRead::kUnreadable)
    return kExitUnreadableHive;
  // A missing machine hive is an empty registry, so "not installed"; said
  // here, because a mistyped path would otherwise look exactly like a machine
  // without Corvane.
  if (machine == HiveRead::kMissing)
    Report(hives.machine.path + ": the file does not exist, so Corvane 3.0 counts as not installed",
           hives.machine);

  platform::TerminalDialogs dialogs(std::cin, std::cout);
  platform::PortableTempFolder tempFolder;
  Registry access(registry);
  UsernestSetup form(access, dialogs, tempFolder);
  const SetupOutcome outcome = form.Form_Load();

  // What was written stays on every path, so the user hive is saved whatever
  // the outcome. When it cannot be saved nothing of the run was kept, which
  // the status says above any outcome.
  const common::WriteResult saved = platform::SaveHiveFile(hives.user.path, "HKEY_CURRENT_USER",
                                                           *registry.Root(platform::kCurrentUser));
  if (!saved.Ok()) {
    Report(saved.error, hives.user);
    return kExitUnsavedUserHive;
  }
  return ExitStatus(outcome);
}
