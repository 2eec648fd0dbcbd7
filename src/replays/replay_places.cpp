/*
 * Joins the folder name onto the data folder's path without touching the disk.
 */
#include "replays/replay_places.h"

#include "commands/store.h"

namespace zephlora {

std::filesystem::path imports_folder(const Store& store) { return store.data_dir / imports_folder_name; }

}  // namespace zephlora
