/*
 * Works out where the program keeps its data and where replays lie, then fills a new Store from
 * there. The data folder is settled and created first, since the folder text and the settings are
 * both read from it. A failure in those two steps ends the opening, while an unusable folder text
 * falls back to the default.
 */
#include "host/startup_folders.h"

#include <optional>
#include <string>

#include "base/error_text.h"
#include "base/utf8.h"
#include "files/read_whole_file.h"
#include "host/settings.h"

namespace zephlora {

namespace {

constexpr const char* current_folder_name = "zephlora";
constexpr const char* legacy_folder_name = "KestravaTracker";
constexpr const char* folder_file_name = "folder.txt";
constexpr const char* replay_folder_below_steam = "steamapps/common/Kestrava Digital/replay";

// False for a missing path as well, since status reports that through the error code; it follows
// links, so a dangling link also gives false.
bool can_be_examined(const std::filesystem::path& path) {
  std::error_code error;
  (void)std::filesystem::status(path, error);
  return !error;
}

bool is_folder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

}  // namespace

Result<std::filesystem::path> resolve_data_dir(const ProfileEnvironment& environment) {
  // Checked ahead of the override, so a missing home fails even when an override is set.
  if (!environment.home) return Failure{"Missing home directory"};
  if (environment.data_dir_override) return *environment.data_dir_override;
  if (!environment.local_app_data) return Failure{"Missing local app data directory"};
  const std::filesystem::path current = *environment.local_app_data / current_folder_name;
  const std::filesystem::path legacy = *environment.local_app_data / legacy_folder_name;
  // The legacy folder needs both conditions: with neither folder present, as on a first run, the
  // current name is returned and created later.
  if (!can_be_examined(current) && is_folder(legacy)) return legacy;
  return current;
}

Status create_imports_folder(const std::filesystem::path& data_dir) {
  std::error_code error;
  std::filesystem::create_directories(data_dir / "imports", error);
  // The error code decides, not the returned bool, which is also false when the folder already
  // exists.
  if (error) return Failure{error_to_text(error)};
  return success();
}

std::filesystem::path default_replay_folder(const ProfileEnvironment& environment) {
  // With neither variable set the result is a relative path starting at "Steam"; an override lets
  // start-up get this far without local application data.
  std::filesystem::path steam = environment.program_files_x86
                                    ? *environment.program_files_x86 / "Steam"
                                    : environment.local_app_data.value_or(std::filesystem::path()) / "Steam";
  return steam / replay_folder_below_steam;
}

std::filesystem::path read_replay_folder(const std::filesystem::path& data_dir,
                                         const std::filesystem::path& default_folder) {
  auto text = read_whole_file(data_dir / folder_file_name);
  if (!text || !is_valid_utf8(*text)) return default_folder;
  return std::filesystem::path(std::string(strip_leading_byte_order_marks(trim_unicode_white_space(*text))));
}

Result<std::unique_ptr<Store>> open_journal_profile(const ProfileEnvironment& environment) {
  ZEPHLORA_TRY_AS(data_dir, resolve_data_dir(environment));
  ZEPHLORA_TRY(create_imports_folder(*data_dir));

  auto store = std::make_unique<Store>();
  store->data_dir = *data_dir;
  store->folder = read_replay_folder(*data_dir, default_replay_folder(environment));
  store->settings = load_settings(*data_dir);
  return store;
}

}  // namespace zephlora
