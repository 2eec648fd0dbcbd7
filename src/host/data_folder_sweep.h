#pragma once
// The sweep of the program's own folders for temporaries that earlier processes left behind.
#include <filesystem>

namespace zephlora {

/// The folders the program writes in: the data folder, its "imports" and its card-art folder.
void remove_stale_temporaries_of_data_folder(const std::filesystem::path& data_dir);

}  // namespace zephlora
