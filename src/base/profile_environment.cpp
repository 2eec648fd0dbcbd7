/*
 * Collects the folders that start-up needs from environment variables, with fallbacks to the
 * passwd database and to a path under the home folder. The home folder is worked out first,
 * because the local data folder may be built from it. A folder that cannot be found is left as
 * none rather than failing.
 */
#include "base/profile_environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace zephlora {

namespace {

std::optional<std::filesystem::path> home_from_passwd() {
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no limit, hence the fixed size.
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  // A user without an entry gives return code 0 and a null `found`, so both are tested.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
    return std::nullopt;
  }
  if (found->pw_dir == nullptr || found->pw_dir[0] == '\0') return std::nullopt;
  return std::filesystem::path(found->pw_dir);
}

std::optional<std::filesystem::path> home_folder() {
  auto home = environment_path("HOME");
  if (home && !home->empty()) return home;
  return home_from_passwd();
}

std::optional<std::filesystem::path> local_app_data_folder(const std::optional<std::filesystem::path>& home) {
  auto data_home = environment_path("XDG_DATA_HOME");
  if (data_home && data_home->is_absolute()) return data_home;
  if (!home) return std::nullopt;
  return *home / ".local" / "share";
}

}  // namespace

std::optional<std::filesystem::path> environment_path(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> data_dir_override() {
  // `environment_path` also returns a variable that is set but empty, so an empty first variable
  // still hides the second.
  if (auto value = environment_path("ZEPHLORA_DATA")) return value;
  return environment_path("KESTRAVA_TRACKER_DATA");
}

ProfileEnvironment system_profile_environment() {
  ProfileEnvironment environment;
  environment.data_dir_override = data_dir_override();
  environment.home = home_folder();
  environment.local_app_data = local_app_data_folder(environment.home);
  environment.program_files_x86 = environment_path("ProgramFiles(x86)");
  return environment;
}

}  // namespace zephlora
