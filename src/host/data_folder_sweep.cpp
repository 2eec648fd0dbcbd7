/*
 * Sweeps the data folder and two folders directly inside it, one after another, handing each sweep
 * the art download's file name.
 */
#include "host/data_folder_sweep.h"

#include "art_archive/art_archive.h"
#include "files/stale_temporaries.h"
#include "replays/replay_places.h"

namespace zephlora {

void remove_stale_temporaries_of_data_folder(const std::filesystem::path& data_dir) {
  for (const auto& folder : {data_dir, data_dir / imports_folder_name, data_dir / card_art_folder_name}) {
    remove_stale_temporaries(folder, art_download_file_name);
  }
}

}  // namespace zephlora
