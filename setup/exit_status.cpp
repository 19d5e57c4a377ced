#include "exit_status.h"

int ExitStatus(SetupOutcome outcome) {
  switch (outcome) {
    case SetupOutcome::Completed:
      return kExitCompleted;
    case SetupOutcome::Declined:
      return kExitDeclined;
    case SetupOutcome::NotInstalled:
      return kExitNotInstalled;
    case SetupOutcome::SettingMissing:
      return kExitSettingMissing;
  }
  return kExitSettingMissing;
}

int ExitStatus(SetupOutcome outcome, std::uint32_t failedUserWrites) {
  if (outcome == SetupOutcome::Completed && failedUserWrites > 0) return kExitUserWritesFailed;
  return ExitStatus(outcome);
}
