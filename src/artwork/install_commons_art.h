#pragma once
// One run of the card-art installation: once per data folder, from the archive in the Downloads folder
// or downloaded, every recognised card picture and the portraits land in "commons-cards", and the
// marker ".index-v3" records that the run completed.
#include <filesystem>
#include <optional>
#include <string>

#include "art_archive/archive_download.h"
#include "artwork/art_file_writer.h"
#include "artwork/art_game_data.h"
#include "artwork/card_pictures.h"
#include "base/console_line.h"
#include "base/result.h"
#include "commands/shell_services.h"

namespace zephlora {

/// Where a run takes its archive and tables from.
struct ArtInstallSources {
  /// The folder searched for the archive; none when it cannot be determined (the bare file name is then
  /// looked up in the current working folder).
  std::optional<std::filesystem::path> downloads_folder;
  /// The address the archive is downloaded from when the Downloads folder does not hold it.
  std::string archive_url;
  ArtGameData game_data;
  StallLimit stall = {};
  /// The most bytes of card pictures the run writes (card_pictures.h).
  std::uint64_t card_write_limit = card_picture_write_limit;
  /// The most bytes the download may bring (archive_download.h).
  std::uint64_t download_limit = art_download_size_limit;
  /// Where each picture left out is named: the program's console.
  LeftOutNote left_out = [](std::string_view line) { write_console_line("warning", line); };
};

/// The Downloads folder: the XDG download folder when one is configured, else "Downloads" in the home
/// folder; none without either.
std::optional<std::filesystem::path> downloads_folder(const char* xdg_download_folder,
                                                      const std::optional<std::filesystem::path>& home);

/// The user's Downloads folder, the build's download address and the embedded tables.
ArtInstallSources default_art_install_sources();

/// Does all the work of one run on the calling thread and blocks until it ends. A run that starts removes
/// the scratch folders that earlier runs left behind. Pictures that cannot be read or kept are left out,
/// each with its line; the run fails only when no card is left, and what can fail it is decided before the
/// first file is written (a failed write or marker still removes the pictures it wrote). A run that
/// succeeds puts them all on disk before it writes the marker. A failure's text names the archive, or the
/// download, it concerns.
Status install_commons_art(ShellServices& shell, const std::filesystem::path& data_dir,
                           const ArtInstallSources& sources);

}  // namespace zephlora
