// Where the portable build keeps its two hives: USERNEST_MACHINE_HIVE
// (HKEY_LOCAL_MACHINE, only read) and USERNEST_USER_HIVE (HKEY_CURRENT_USER),
// each by default in $XDG_DATA_HOME/corvane (~/.local/share/corvane) as
// machine.reg and user.reg.
#pragma once

#include <string>

struct HiveLocations {
  std::string machine;
  std::string user;
};

HiveLocations HiveLocationsFromEnvironment();
