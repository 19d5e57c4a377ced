// usernest for Linux and other POSIX systems: the registry lives in two .reg
// files (see hive_locations.h), the message boxes on the terminal.
#include <iostream>

#include "exit_status.h"
#include "platform/portable/hive_file.h"
#include "platform/portable/hive_locations.h"
#include "platform/portable/memory_registry.h"
#include "platform/portable/reg_file.h"
#include "platform/portable/temp_folder.h"
#include "platform/portable/terminal_dialog.h"
#include "registry/registry.h"
#include "usernest_setup.h"

int main() {
  const HiveLocations hives = HiveLocationsFromEnvironment();
  MemoryRegistry registry;
  try {
    LoadHiveFile(hives.machine, "HKEY_LOCAL_MACHINE", *registry.Root(platform::kLocalMachine));
    LoadHiveFile(hives.user, "HKEY_CURRENT_USER", *registry.Root(platform::kCurrentUser));
  } catch (const RegFileError& error) {
    std::cerr << "usernest: " << error.what() << "\n";
    return kExitUnreadableHive;
  }

  TerminalDialogs dialogs(std::cin, std::cout);
  PortableTempFolder tempFolder;
  Registry access(registry);
  UsernestSetup form(access, dialogs, tempFolder);
  const SetupOutcome outcome = form.Form_Load();

  // What was written stays on every path, so the user hive is saved whatever
  // the outcome. When it cannot be saved nothing of the run was kept, which
  // the status says above any outcome.
  const common::WriteResult saved =
      SaveHiveFile(hives.user, "HKEY_CURRENT_USER", *registry.Root(platform::kCurrentUser));
  if (!saved.Ok()) {
    std::cerr << "usernest: " << saved.error << "\n";
    return kExitUnsavedUserHive;
  }
  return ExitStatus(outcome);
}
