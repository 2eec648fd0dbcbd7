/*
 * Opens data files by path and reads them to the end, with the type checked on the descriptor
 * before any byte is read.
 */
#include "files/read_whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/error_text.h"

namespace zephlora {

namespace {
constexpr std::string_view not_regular_text = "Not a regular file";
}  // namespace

Result<UniqueFd> open_regular_file(const std::filesystem::path& path) {
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.valid()) return errno_failure(errno);
  struct stat status;
  if (::fstat(file.get(), &status) != 0) return errno_failure(errno);
  // A folder opens read-only without error, so it has to be turned away here.
  if (S_ISDIR(status.st_mode)) return errno_failure(EISDIR);
  if (!S_ISREG(status.st_mode)) return Failure{std::string(not_regular_text)};
  // Non-blocking mode was needed only for the open; failing to clear it does not fail the call.
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags >= 0) ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
  return file;
}

Result<std::size_t> read_some(int fd, void* buffer, std::size_t size) {
  while (true) {
    const ssize_t count = ::read(fd, buffer, size);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) return errno_failure(errno);
  }
}

Result<std::string> read_whole_file(const std::filesystem::path& path) {
  ZEPHLORA_TRY_AS(file, open_regular_file(path));
  std::string text;
  char buffer[65536];
  while (true) {
    // A short read is not the end, only a count of 0 is: 100000 bytes could arrive as 65536, 34464
    // and then 0.
    ZEPHLORA_TRY_AS(count, read_some(file->get(), buffer, sizeof buffer));
    if (*count == 0) return text;
    text.append(buffer, *count);
  }
}

}  // namespace zephlora
