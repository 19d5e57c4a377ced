// UsernestSetup: the program's one form. Its load event runs the whole setup:
// it checks the machine-wide installation, writes the user's temporary folder
// into two per-user values, asks for consent and on Yes copies the settings
// catalogue from the machine-wide product key to the per-user one.
#pragma once

#include <string>

#include "exit_status.h"
#include "platform/platform.h"
#include "registry/registry.h"

// Ends the program at once from inside a copy. Thrown by CopySetting and
// caught only by Form_Load, which is the run's single exit point. This is
// how the sequence ends when a setting is missing: the copy stops in the
// middle of the catalogue, right after its message, and nothing after it
// runs. An exception rather than a returned outcome, so that a test can
// see that end without the test process ending.
struct ProgramEnd {
  SetupOutcome outcome;
};

class UsernestSetup {
 public:
  UsernestSetup(Registry& registry, platform::Dialogs& dialogs, platform::TempFolder& tempFolder)
      : registry_(registry), dialogs_(dialogs), tempFolder_(tempFolder) {}

  // Runs the whole sequence and returns how it ended.
  SetupOutcome Form_Load();
  // Leaves the cancel flag unset, so an unload always goes through.
  void Form_Unload(int& cancel);

  void CopyAllSettings();
  // Copies one setting, or shows the missing-setting message and throws
  // ProgramEnd when the machine-wide key lacks it.
  void CopySetting(const std::string& section, const std::string& valueName);
  static std::string CutAtNul(const std::string& text);
  std::string GetTempDir();
  void SetTempPaths();

 private:
  void Unload();

  Registry& registry_;
  platform::Dialogs& dialogs_;
  platform::TempFolder& tempFolder_;
};
