#include "main/stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "main/reply.h"
#include "main/temporary_name.h"

namespace zephlora {
namespace {

/// Removes one entry when it is a regular file that no write holds, and is still the file examined.
void remove_if_stale(int folder_fd, const char* name) {
  UniqueFd file(::openat(folder_fd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  if (!file.valid()) return;
  struct stat opened;
  if (::fstat(file.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return;
  if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return;  // a write is using it
  struct stat named;
  if (::fstatat(folder_fd, name, &named, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) return;
  ::unlinkat(folder_fd, name, 0);
}

}  // namespace

bool hold_temporary_file(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return true;  // a file system without locks: nothing removes the file either
  }
  struct stat status;
  return ::fstat(fd, &status) != 0 || status.st_nlink > 0;
}

void remove_stale_temporary_files(const std::filesystem::path& folder) {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  const int folder_fd = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    if (is_temporary_name(entry->d_name)) remove_if_stale(folder_fd, entry->d_name);
  }
  ::closedir(listing);
}

}  // namespace zephlora
