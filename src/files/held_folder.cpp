/*
 * Pins a folder by descriptor and records its device and inode, which later lookups of the path
 * are compared with.
 */
#include "files/held_folder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "base/error_text.h"

namespace zephlora {

Result<std::shared_ptr<const HeldFolder>> HeldFolder::open(const std::filesystem::path& path) {
  UniqueFd folder(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  struct stat info {};
  if (!folder.valid() || ::fstat(folder.get(), &info) != 0) return errno_failure(errno, path);
  return std::shared_ptr<const HeldFolder>(new HeldFolder(path, std::move(folder), identity_of(info)));
}

bool HeldFolder::still_named() const {
  if (given_up_.load()) return false;
  struct stat info {};
  if (::stat(path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && identity_of(info) == identity_) return true;
  // A failed stat ends here too, so even a passing error, or a folder later moved back, leaves it
  // given up.
  given_up_.store(true);
  return false;
}

}  // namespace zephlora
