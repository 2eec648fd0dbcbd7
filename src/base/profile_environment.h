#pragma once
// What start-up reads from the environment to find its folders, gathered in one value so the folder
// rules can be tested without touching the process's environment.
#include <filesystem>
#include <optional>

namespace zephlora {

struct ProfileEnvironment {
  /// ZEPHLORA_DATA, else KESTRAVA_TRACKER_DATA; set even when empty.
  std::optional<std::filesystem::path> data_dir_override;
  /// The user's home folder: $HOME when set and not empty, else the passwd entry.
  std::optional<std::filesystem::path> home;
  /// Local application data: $XDG_DATA_HOME when it is an absolute path, else home/.local/share.
  std::optional<std::filesystem::path> local_app_data;
  /// "ProgramFiles(x86)", when set.
  std::optional<std::filesystem::path> program_files_x86;
};

/// The value of an environment variable, also when it is empty; none when it is not set.
std::optional<std::filesystem::path> environment_path(const char* name);

/// ZEPHLORA_DATA if set, else KESTRAVA_TRACKER_DATA if set, else none.
std::optional<std::filesystem::path> data_dir_override();

/// The environment of this process.
ProfileEnvironment system_profile_environment();

}  // namespace zephlora
