#pragma once
#include <filesystem>
#include <string>

#include "base/result.h"
#include "base/unique_fd.h"

namespace zephlora {

/// Opens a file for reading only when it is a regular file (links followed). The open never blocks, so
/// a pipe or a device named like a data file cannot stall the caller: a folder fails with "Is a
/// directory", anything else that is no regular file with "Not a regular file", other faults with the
/// system error's text.
Result<UniqueFd> open_regular_file(const std::filesystem::path& path);

/// The whole content of a regular file, or the text of the error that stopped it being opened or read.
Result<std::string> read_whole_file(const std::filesystem::path& path);

/// Reads up to `size` bytes, retrying when interrupted: the count read (0 at the end), or the read's
/// failure (errno_failure).
Result<std::size_t> read_some(int fd, void* buffer, std::size_t size);

}  // namespace zephlora
