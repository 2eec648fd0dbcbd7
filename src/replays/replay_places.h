#pragma once
// The two places replays are read from: the replay folder (entries directly inside it) and the imports
// folder in the data folder (every depth).
#include <filesystem>
#include <string_view>

namespace zephlora {

struct Store;

/// The name of the data folder's folder of imported replays.
inline constexpr std::string_view imports_folder_name = "imports";

/// The data folder's imports folder, as the walks and the import name it.
std::filesystem::path imports_folder(const Store& store);

}  // namespace zephlora
