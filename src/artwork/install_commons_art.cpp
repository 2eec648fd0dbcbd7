#include "artwork/install_commons_art.h"

#include <fcntl.h>
#include <glib.h>

#include <cerrno>

#include "art_archive/archive_download.h"
#include "art_archive/art_archive.h"
#include "art_archive/art_errors.h"
#include "art_archive/art_progress.h"
#include "art_archive/zip_archive.h"
#include "artwork/card_pictures.h"
#include "artwork/portraits.h"
#include "base/error_text.h"
#include "base/profile_environment.h"
#include "build_settings.h"
#include "files/stale_temporaries.h"
#include "files/temporary_folder.h"
#include "files/write_atomic.h"

namespace zephlora {

namespace {

bool marker_present(const std::filesystem::path& card_folder) {
  std::error_code unknown;  // a presence that cannot be determined counts as absent
  return std::filesystem::exists(card_folder / art_marker_name, unknown);
}

std::filesystem::path local_archive_path(const ArtInstallSources& sources) {
  if (!sources.downloads_folder) return std::filesystem::path(art_archive_file_name);
  return *sources.downloads_folder / art_archive_file_name;
}

bool is_existing_file(const std::filesystem::path& path) {
  std::error_code unknown;
  return std::filesystem::is_regular_file(path, unknown);
}

/// The archive a run works on, open for reading, and how the player knows it: its path in the Downloads
/// folder, or the address it was downloaded from.
struct ArchiveFile {
  UniqueFd file;
  std::string named;  // "card-art archive" and where it came from
};

/// The archive file, open for reading: the one in the Downloads folder when it is there (a failure to
/// open it ends the run without a download), else a fresh download.
Result<ArchiveFile> open_archive_file(ShellServices& shell, const ArtInstallSources& sources,
                                      const TemporaryFolder& scratch) {
  const std::filesystem::path local = local_archive_path(sources);
  if (is_existing_file(local)) {
    const std::string named = "card-art archive " + quoted_path(local);
    UniqueFd file(::open(local.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) return Failure{"The " + named + " cannot be opened: " + errno_at_path_text(errno, local)};
    return ArchiveFile{std::move(file), named};
  }
  auto downloaded =
      download_art_archive(shell, sources.archive_url, scratch.path(), sources.stall, sources.download_limit);
  if (!downloaded) return Failure{"The card-art download failed: " + downloaded.error()};
  return ArchiveFile{std::move(downloaded).value(), "card-art archive downloaded from " + sources.archive_url};
}

/// A failure of the archive's content, said with the archive it concerns.
Failure archive_failure(const ArchiveFile& archive, const std::string& text) {
  return Failure{"The " + archive.named + " cannot be used: " + text};
}

}  // namespace

std::optional<std::filesystem::path> downloads_folder(const char* xdg_download_folder,
                                                      const std::optional<std::filesystem::path>& home) {
  if (xdg_download_folder != nullptr) return std::filesystem::path(xdg_download_folder);
  if (home) return *home / "Downloads";
  return std::nullopt;
}

ArtInstallSources default_art_install_sources() {
  return ArtInstallSources{
      downloads_folder(g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD), system_profile_environment().home),
      build_settings::art_archive_url, embedded_art_game_data()};
}

Status install_commons_art(ShellServices& shell, const std::filesystem::path& data_dir,
                           const ArtInstallSources& sources) {
  const std::filesystem::path card_folder = data_dir / card_art_folder_name;
  if (marker_present(card_folder)) return success();

  std::error_code error;
  std::filesystem::create_directories(card_folder, error);
  if (error) return Failure{art_io_error_to_text(error)};

  remove_stale_temporaries(data_dir, art_download_file_name);
  ZEPHLORA_TRY_AS(scratch, TemporaryFolder::create_in(data_dir));
  ZEPHLORA_TRY_AS(archive_file, open_archive_file(shell, sources, *scratch));

  emit_art_progress(shell, -1);
  auto archive = ZipArchive::open(std::move(archive_file->file));
  if (!archive) return archive_failure(*archive_file, archive.error());

  // Everything that can still fail the run is decided before the first file is written: the portraits
  // are made in memory first, and each card is read whole and checked before it is written, so the first
  // card written is one that stands. Should writing fail, `files` takes the pictures away again.
  auto portraits = make_portraits(*archive, sources.game_data, sources.left_out);
  if (!portraits) return archive_failure(*archive_file, portraits.error());
  ArtFileWriter files(card_folder);
  auto cards = extract_card_pictures(*archive, files, sources.game_data, sources.left_out, sources.card_write_limit);
  if (!cards) return archive_failure(*archive_file, cards.error());
  if (cards->empty()) return Failure{"No recognized cards in Commons archive (the " + archive_file->named + ")"};
  ZEPHLORA_TRY(write_portraits(*portraits, files));

  // Last: every card picture and portrait is on disk, contents and names, before the marker vouches for
  // them; a start that finds the marker never looks again.
  ZEPHLORA_TRY(files.flush());
  ZEPHLORA_TRY(write_atomic(card_folder / art_marker_name, art_marker_content));
  files.keep();
  return success();
}

}  // namespace zephlora
