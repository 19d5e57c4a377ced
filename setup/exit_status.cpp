/*
 * Turns the outcome of a run into its exit status; the form that takes a count of failed writes
 * lets it change a completed run only and leaves the other outcomes to the plain form.
 */
#include "exit_status.h"

int ExitStatus(SetupOutcome outcome) {
  switch (outcome) {
    case SetupOutcome::kCompleted:
      return kExitCompleted;
    case SetupOutcome::kDeclined:
      return kExitDeclined;
    case SetupOutcome::kNotInstalled:
      return kExitNotInstalled;
    case SetupOutcome::kSettingMissing:
      return kExitSettingMissing;
    case SetupOutcome::kQuestionNotShown:
      return kExitQuestionNotShown;
  }
  // Every outcome returns above, and -Wswitch names one that does not.
  __builtin_unreachable();
}

int ExitStatus(SetupOutcome outcome, std::uint32_t failedUserWrites) {
  if (outcome == SetupOutcome::kCompleted && failedUserWrites > 0) return kExitUserWritesFailed;
  return ExitStatus(outcome);
}
