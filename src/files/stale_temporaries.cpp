#include "files/stale_temporaries.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "base/unique_fd.h"
#include "files/file_identity.h"
#include "files/folder_walk.h"
#include "files/temporary_name.h"

namespace zephlora {
namespace {

const std::string mark_name(temporary_mark);

bool is_marked(int fd) { return ::fgetxattr(fd, mark_name.c_str(), nullptr, 0) >= 0; }

/// True when the open folder can be listed and holds nothing, or only the regular file
/// `scratch_file_name`.
bool holds_at_most_scratch_file(int folder_fd, const std::string& scratch_file_name) {
  int entries = 0;
  bool only_scratch_file = true;
  const bool listed = walk_folder(folder_fd, 1, [&](const WalkEntry& entry) {
    ++entries;
    only_scratch_file = only_scratch_file && entry.kind == EntryKind::file && entry.name == scratch_file_name;
  });
  return listed && entries <= 1 && only_scratch_file;
}

/// Removes one entry named like a temporary when it is ours, nothing holds it, and it is still the entry
/// examined. Opened without following a link, so only a real file or folder of that name is looked into.
void remove_if_stale(int folder_fd, const char* name, const std::string& scratch_file_name) {
  struct stat named;
  if (::fstatat(folder_fd, name, &named, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISREG(named.st_mode) && !S_ISDIR(named.st_mode)) return;
  if (named.st_uid != ::geteuid()) return;
  UniqueFd entry(::openat(folder_fd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
  struct stat opened;
  if (!entry.valid() || ::fstat(entry.get(), &opened) != 0 || identity_of(named) != identity_of(opened)) return;

  if (S_ISREG(opened.st_mode)) {
    if (!is_marked(entry.get())) return;  // another program's file, or one of ours that could not be marked
    if (::flock(entry.get(), LOCK_EX | LOCK_NB) != 0) return;  // a write is using it
    if (::fstatat(folder_fd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || identity_of(named) != identity_of(opened))
      return;
    ::unlinkat(folder_fd, name, 0);
    return;
  }
  if (::flock(entry.get(), LOCK_EX | LOCK_NB) != 0) return;  // an installer run is using it
  if (!holds_at_most_scratch_file(entry.get(), scratch_file_name)) return;
  ::unlinkat(entry.get(), scratch_file_name.c_str(), 0);
  ::unlinkat(folder_fd, name, AT_REMOVEDIR);  // only while empty
}

}  // namespace

void hold_temporary_file(int fd) {
  // A file system without locks fails at once: nothing then removes the file either, since a sweep
  // cannot take the lock there.
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  // Where the file system keeps no extended attributes the file goes unmarked and is never swept.
  ::fsetxattr(fd, mark_name.c_str(), "", 0, 0);
}

void unmark_temporary_file(int fd) { ::fremovexattr(fd, mark_name.c_str()); }

void remove_stale_temporaries(const std::filesystem::path& folder, std::string_view scratch_file_name) {
  UniqueFd folder_fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder_fd.valid()) return;
  // Listed whole first: nothing is removed while the folder is being read.
  std::vector<std::string> temporaries;
  walk_folder(folder_fd.get(), 1, [&](const WalkEntry& entry) {
    if (is_temporary_name(entry.name)) temporaries.emplace_back(entry.name);
  });
  const std::string scratch(scratch_file_name);
  for (const std::string& name : temporaries) remove_if_stale(folder_fd.get(), name.c_str(), scratch);
}

}  // namespace zephlora
