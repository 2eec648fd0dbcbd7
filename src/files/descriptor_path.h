#pragma once
// The name under /proc/self/fd that reaches an open descriptor: a path that always fits the limits of a
// socket address and names exactly the file or folder that was opened, however it has moved since.
#include <string>
#include <string_view>

namespace zephlora {

/// "/proc/self/fd/<fd>", followed by "/" and `name` when one is given (an entry of an open folder).
inline std::string descriptor_path(int fd, std::string_view name = {}) {
  std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (!name.empty()) path.append("/").append(name);
  return path;
}

}  // namespace zephlora
