/*
 * Collects a file's bytes in pieces of up to 64 KiB until a read returns zero, so the size need
 * not be known beforehand.
 */
#include "main/read_whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "main/error_text.h"
#include "main/reply.h"

namespace zephlora {

Result<std::string> read_whole_file(const std::filesystem::path& path) {
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (!file.valid()) return Failure{errno_to_text(errno)};
  std::string text;
  char buffer[65536];
  while (true) {
    ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count == 0) return text;
    if (count < 0) {
      // A signal interrupted the read before it delivered anything, so it is repeated.
      if (errno == EINTR) continue;
      return Failure{errno_to_text(errno)};
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace zephlora
