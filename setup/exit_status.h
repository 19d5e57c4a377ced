// How a run of usernest ended and the exit status that tells whoever started
// it: the one list of the statuses. A number keeps its meaning for good,
// because rollout scripts act on it; docs/usernest.md says what to do after
// each.
#pragma once

#include <cstdint>

// How the sequence ended.
enum class SetupOutcome {
  kCompleted,         // answered Yes and every setting was copied
  kDeclined,          // answered No
  kNotInstalled,      // the machine-wide installation record is missing
  kSettingMissing,    // a setting was missing from the machine-wide key; the copy stopped
  kQuestionNotShown,  // the question box could not be shown, so no one was asked
};

inline constexpr int kExitCompleted = 0;
inline constexpr int kExitDeclined = 1;
inline constexpr int kExitNotInstalled = 2;
inline constexpr int kExitSettingMissing = 3;
// Portable build only: a hive file could not be read; nothing was written.
inline constexpr int kExitUnreadableHive = 4;
// Portable build only: the user hive could not be saved, so nothing the run
// wrote was kept, whatever the dialogs said.
inline constexpr int kExitUnsavedUserHive = 5;

// Windows only: answered Yes and the copy ran to its end, but the registry
// refused at least one create or write below HKEY_CURRENT_USER. The dialogs
// say nothing of it (a failed write is silent, and the run goes on to the
// box Complete), so the status is the only word a rollout gets.
inline constexpr int kExitUserWritesFailed = 6;

// Windows only: the question box could not be shown (no interactive desktop,
// as for a program started as a service or with no one logged on), so no one
// answered. The run went on as after No: the two folder values were written
// and nothing was copied. Not a choice of the user's, unlike status 1.
inline constexpr int kExitQuestionNotShown = 7;

// The status of a run that ended as `outcome`.
int ExitStatus(SetupOutcome outcome);

// The same on Windows, where `failedUserWrites` per-user creates and writes
// failed: a run that would end kExitCompleted ends kExitUserWritesFailed
// when any did. The other ends keep their status: after No, Not installed or
// a missing setting the user is not set up anyway, and what to do first is
// what those statuses say; a write that fails again fails the next Yes run.
int ExitStatus(SetupOutcome outcome, std::uint32_t failedUserWrites);
