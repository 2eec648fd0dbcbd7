#include "main/read_whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "main/reply.h"

namespace zephlora {

std::optional<std::string> read_whole_file(const std::filesystem::path& path) {
  UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) return std::nullopt;
  std::string text;
  char buffer[65536];
  while (true) {
    ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count == 0) return text;
    if (count < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;  // a folder, for example
    }
    text.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace zephlora
