#pragma once
// The folders and settings start-up resolves before the window exists: the data folder (with its
// "imports"), the replay folder from "folder.txt" or the default, and the repaired settings.
#include <filesystem>
#include <memory>

#include "base/profile_environment.h"
#include "base/result.h"
#include "commands/store.h"

namespace zephlora {

/// The override when set; else "zephlora" in local application data, or the legacy "KestravaTracker"
/// there while "zephlora" does not exist. Fails with "Missing home directory" or "Missing local app
/// data directory".
Result<std::filesystem::path> resolve_data_dir(const ProfileEnvironment& environment);

/// Creates "imports" in the data folder with every missing folder above it; the system's text on failure.
Status create_imports_folder(const std::filesystem::path& data_dir);

/// ProgramFiles(x86)/Steam when that variable is set, else local-app-data/Steam (Steam's Linux
/// library), joined with "steamapps/common/Kestrava Digital/replay".
std::filesystem::path default_replay_folder(const ProfileEnvironment& environment);

/// The replay folder named by "folder.txt" of the data folder: white space trimmed at both ends, then
/// leading U+FEFF dropped; an empty text gives the empty path. The default when the file is missing,
/// unreadable or not UTF-8.
std::filesystem::path read_replay_folder(const std::filesystem::path& data_dir,
                                         const std::filesystem::path& default_folder);

/// All of the above plus the settings, as the one Store of the run; the failure's text is the reason
/// of the fatal "Open journal profile" exit.
Result<std::unique_ptr<Store>> open_journal_profile(const ProfileEnvironment& environment);

}  // namespace zephlora
