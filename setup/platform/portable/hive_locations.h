// Where the portable build keeps its two hives: USERNEST_MACHINE_HIVE
// (HKEY_LOCAL_MACHINE, only read) and USERNEST_USER_HIVE (HKEY_CURRENT_USER),
// each by default in $XDG_DATA_HOME/corvane as machine.reg and user.reg;
// without XDG_DATA_HOME in ~/.local/share/corvane, and without HOME either
// in .local/share/corvane below the current folder (unset and empty alike).
#pragma once

#include <string>

namespace platform {

// One hive file and what named it.
struct HiveLocation {
  std::string path;
  std::string variable;  // the variable that names this hive
  bool byDefault;        // the variable is unset or empty, so `path` is its default

  // What named the file, for every message about it: "named by
  // USERNEST_USER_HIVE", or the default's word when the variable is unset.
  std::string Origin() const;
};

struct HiveLocations {
  HiveLocation machine;
  HiveLocation user;
};

HiveLocations HiveLocationsFromEnvironment();

}  // namespace platform
