#include "files/open_beneath.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "base/error_text.h"

namespace zephlora {
namespace {

/// The components of a path that may be resolved below a folder; none when it could name something
/// else than a file below it (absolute, empty, ".", "..", an empty component).
std::optional<std::vector<std::string>> components_below(const std::filesystem::path& relative) {
  const std::string& text = relative.native();
  if (text.empty() || text.front() == '/') return std::nullopt;
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('/', start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    parts.push_back(std::move(part));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

Result<UniqueFd> opened_or_failure(int fd) {
  if (fd < 0) return errno_failure(errno);
  return UniqueFd(fd);
}

/// Each folder on the way opened from the one before, none of them a link, then the file itself.
Result<UniqueFd> walk_beneath(int folder, const std::vector<std::string>& parts, int flags) {
  UniqueFd current;
  int at = folder;
  for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
    UniqueFd next(::openat(at, parts[index].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!next.valid()) return errno_failure(errno);
    current = std::move(next);
    at = current.get();
  }
  return opened_or_failure(::openat(at, parts.back().c_str(), flags | O_NOFOLLOW));
}

}  // namespace

Result<UniqueFd> open_beneath(int folder, const std::filesystem::path& relative, int flags, BeneathWay way) {
  const auto parts = components_below(relative);
  if (!parts) return errno_failure(EXDEV);
  if (way == BeneathWay::kernel) {
    open_how how{};
    how.flags = static_cast<std::uint64_t>(flags | O_NOFOLLOW);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    const long fd = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
    // Kernels before 5.6 lack the call; some sandboxes refuse it. Both are told apart from a refusal
    // of the path itself, which is final.
    if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) return opened_or_failure(static_cast<int>(fd));
  }
  return walk_beneath(folder, *parts, flags);
}

}  // namespace zephlora
