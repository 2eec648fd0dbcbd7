#pragma once
// The download of the card-art archive: a plain GET, streamed through one 64 KiB buffer into a file,
// with "art-progress" 0 when the response arrives and the MiB received after every further 4 MiB.
#include <chrono>
#include <filesystem>
#include <string>

#include "base/result.h"
#include "base/unique_fd.h"
#include "commands/shell_services.h"

namespace zephlora {

/// How much of the body is read at a time, and how much more must arrive before the next report.
inline constexpr std::size_t download_buffer_size = 64 * 1024;
inline constexpr std::uint64_t download_report_step = 4 * 1024 * 1024;

/// When a download counts as stalled: fewer than `bytes_per_second` on average over `period`. A large
/// archive on a slow link keeps going; a connection that stops sending fails instead of hanging for ever.
struct StallLimit {
  long bytes_per_second = 1024;
  std::chrono::seconds period{60};
};

/// Downloads the archive at the address into "download.zip" of the folder and opens that file again for
/// reading. Fails with the HTTP client's text (also for a status from 400 to 599, before any event, and
/// for a stalled transfer), or the file system's.
Result<UniqueFd> download_art_archive(ShellServices& shell, const std::string& url, const std::filesystem::path& folder,
                                      const StallLimit& stall = {});

}  // namespace zephlora
