#pragma once
// The one shared state of the host: the data folder (fixed for the run), the replay folder and the
// settings, each of the last two behind its own lock. The locks are taken one at a time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "files/held_folder.h"

namespace zephlora {

struct Store {
  std::filesystem::path data_dir;

  std::mutex folder_lock;
  std::filesystem::path folder;

  std::mutex settings_lock;
  nlohmann::json settings;         // the UserSettings object; keys kept in ascending byte order
  std::uint64_t images_named = 0;  // how often `Images` was saved: each save names the image folder anew

  /// The image folder, held open from the first listing after it was named (at start, or by a save of
  /// `Images`) until it is named again; with the count of `images_named` it was opened at.
  std::mutex images_folder_lock;
  std::shared_ptr<const HeldFolder> images_folder;
  std::uint64_t images_folder_named = 0;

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
