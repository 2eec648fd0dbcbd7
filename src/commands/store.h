#pragma once
// The one shared state of the host: the data folder (fixed for the run), the replay folder and the
// settings, each of the last two behind its own lock. The locks are taken one at a time.
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

namespace zephlora {

struct Store {
  std::filesystem::path data_dir;

  std::mutex folder_lock;
  std::filesystem::path folder;

  std::mutex settings_lock;
  nlohmann::json settings;  // the UserSettings object; keys kept in ascending byte order

  /// Copies of the guarded fields, each taken under its own lock and released at once.
  std::filesystem::path folder_copy() {
    std::lock_guard lock(folder_lock);
    return folder;
  }
  nlohmann::json settings_copy() {
    std::lock_guard lock(settings_lock);
    return settings;
  }
};

}  // namespace zephlora
