#include "platform/portable/hive_locations.h"

#include <cstdlib>

namespace platform {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty look the same to callers, so an empty variable also selects the default.
  return value == nullptr ? std::string{} : value;
}

std::string DataFolder() {
  if (const std::string xdg = Variable("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/corvane";
  if (const std::string home = Variable("HOME"); !home.empty())
    return home + "/.local/share/corvane";
  // With neither variable set, the path is relative to the current directory.
  return ".local/share/corvane";
}

HiveLocation Locate(const char* variable, const char* defaultName) {
  const std::string given = Variable(variable);
  if (!given.empty()) return {given, variable, false};
  return {DataFolder() + "/" + defaultName, variable, true};
}

}  // namespace

std::string HiveLocation::Origin() const {
  if (byDefault) return "the default path, as " + variable + " is not set";
  return "named by " + variable;
}

HiveLocations HiveLocationsFromEnvironment() {
  return {Locate("USERNEST_MACHINE_HIVE", "machine.reg"), Locate("USERNEST_USER_HIVE", "user.reg")};
}

}  // namespace platform
