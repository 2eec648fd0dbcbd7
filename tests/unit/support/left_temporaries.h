#pragma once
// Temporary files as the folders of a player meet them: left by a write of ours that was killed, or by
// another program that draws the same names.
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "files/stale_temporaries.h"

namespace zephlora::testing {

/// Leaves a file as a write of ours that was killed leaves it: held and marked, then let go.
inline bool leave_killed_write(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  hold_temporary_file(fd);
  const bool held = ::write(fd, "partial", 7) == 7;
  ::close(fd);
  return held;
}

/// Whether the file carries our mark; false as well where the file system keeps no extended attributes.
inline bool carries_temporary_mark(const std::filesystem::path& path) {
  return ::lgetxattr(path.c_str(), std::string(temporary_mark).c_str(), nullptr, 0) >= 0;
}

/// Whether files in the folder can carry our mark at all.
inline bool folder_keeps_marks(const std::filesystem::path& folder) {
  const auto probe = folder / "mark-probe";
  const bool kept = leave_killed_write(probe) && carries_temporary_mark(probe);
  std::filesystem::remove(probe);
  return kept;
}

}  // namespace zephlora::testing
