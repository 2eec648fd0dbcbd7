/*
 * Loops over write(2) until the span is empty or a call fails.
 */
#include "base/write_all.h"

#include <unistd.h>

#include <cerrno>

#include "base/error_text.h"

namespace zephlora {

Status write_all(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno_failure(errno);
    }
    // A short write of 3 bytes out of 10 leaves the last 7 for the next round.
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return success();
}

}  // namespace zephlora
