#pragma once
// What the program fixes about the published card-art archive and the folder it is installed into.
#include <string>
#include <string_view>

namespace zephlora {

/// The archive's file name, in the Downloads folder and at the end of the download address.
inline constexpr std::string_view art_archive_file_name = "kestrava_commons_re.zip";

/// The file a download of the archive goes into, the only file in an installer run's temporary folder.
inline constexpr std::string_view art_download_file_name = "download.zip";

/// The folder inside the archive that holds everything.
inline constexpr std::string_view art_archive_top_folder = "kestrava_commons_re/";

/// The folder of the data folder that receives the card pictures and portraits.
inline constexpr std::string_view card_art_folder_name = "commons-cards";

/// The completion marker in the card-art folder and its one-byte content.
inline constexpr std::string_view art_marker_name = ".index-v3";
inline constexpr std::string_view art_marker_content = "3";

/// The archive entry that holds the picture of a portrait id, unless the game data names a fixed one.
inline std::string portrait_archive_entry(std::string_view portrait_id) {
  return std::string(art_archive_top_folder) + "old_series/kestrava_na/tarots/tarot_" + std::string(portrait_id) +
         ".png";
}

}  // namespace zephlora
