#pragma once
// The download of the card-art archive: a plain GET, streamed through one 64 KiB buffer into a file,
// with "art-progress" 0 when the response arrives and the MiB received after every further 4 MiB.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "base/result.h"
#include "base/unique_fd.h"
#include "commands/shell_services.h"

namespace zephlora {

/// How much of the body is read at a time, and how much more must arrive before the next report.
inline constexpr std::size_t download_buffer_size = 64 * 1024;
inline constexpr std::uint64_t download_report_step = 4 * 1024 * 1024;

/// The most bytes the download may bring. The published archive is about 541 MB and its size is known
/// within a few MB; this is twice that, room for a richer edition, while a server that sends without end
/// (or far more than any archive) fills the data folder's disk with no more than this.
inline constexpr std::uint64_t art_download_size_limit = 1024ull * 1024 * 1024;

/// When a download counts as stalled: fewer than `bytes_per_second` on average over `period`. A large
/// archive on a slow link keeps going; a connection that stops sending fails instead of hanging for ever.
struct StallLimit {
  long bytes_per_second = 1024;
  std::chrono::seconds period{60};
};

/// Downloads the archive at the address into "download.zip" of the folder and opens that file again for
/// reading. Fails with the HTTP client's text (also for a status from 400 to 599, before any event, and
/// for a stalled transfer), or the file system's; and when the body (or the length the server announces)
/// passes `size_limit`, as soon as it does. A failed download removes "download.zip".
Result<UniqueFd> download_art_archive(ShellServices& shell, const std::string& url, const std::filesystem::path& folder,
                                      const StallLimit& stall = {}, std::uint64_t size_limit = art_download_size_limit);

}  // namespace zephlora
