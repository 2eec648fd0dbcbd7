#pragma once
// The one way the program writes a line to standard error. Header-only, so the bridge extension in the
// page's process uses it too.
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <span>
#include <string_view>

namespace zephlora {

/// Writes the parts to the descriptor with as few writev calls as it takes, going on after an
/// interruption or a short write. False, with errno, when a write fails.
inline bool write_parts(int fd, std::span<iovec> parts) {
  while (!parts.empty()) {
    const ssize_t written = ::writev(fd, parts.data(), static_cast<int>(parts.size()));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    auto left = static_cast<std::size_t>(written);
    while (!parts.empty() && left >= parts.front().iov_len) {
      left -= parts.front().iov_len;
      parts = parts.subspan(1);
    }
    if (left > 0) {
      parts.front().iov_base = static_cast<char*>(parts.front().iov_base) + left;
      parts.front().iov_len -= left;
    }
  }
  return true;
}

/// Writes the texts one after the other to standard error, together one whole line or more (line ends
/// included), at once, so lines of different threads never mix. It allocates nothing and takes no lock:
/// it serves in a log handler on any thread and just before the process ends. Nothing happens when
/// standard error is gone.
template <class... Texts>
void write_stderr(const Texts&... texts) {
  const std::string_view views[] = {std::string_view(texts)...};
  iovec parts[sizeof...(Texts)];
  for (std::size_t index = 0; index < sizeof...(Texts); ++index) {
    parts[index] = {const_cast<char*>(views[index].data()), views[index].size()};
  }
  write_parts(STDERR_FILENO, parts);
}

}  // namespace zephlora
