#include "platform/portable/hive_locations.h"

#include <cstdlib>

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string{} : value;
}

std::string DataFolder() {
  if (const std::string xdg = Variable("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/corvane";
  if (const std::string home = Variable("HOME"); !home.empty())
    return home + "/.local/share/corvane";
  return ".local/share/corvane";
}

}  // namespace

HiveLocations HiveLocationsFromEnvironment() {
  HiveLocations locations{Variable("USERNEST_MACHINE_HIVE"), Variable("USERNEST_USER_HIVE")};
  if (locations.machine.empty()) locations.machine = DataFolder() + "/machine.reg";
  if (locations.user.empty()) locations.user = DataFolder() + "/user.reg";
  return locations;
}
