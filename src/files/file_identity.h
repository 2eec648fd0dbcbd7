#pragma once
// Which file a descriptor or a name is, so that a file looked up by name can be checked against the one
// that was opened.
#include <sys/stat.h>
#include <sys/types.h>

namespace zephlora {

/// A file's device and inode number.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity identity_of(const struct stat& info) { return {info.st_dev, info.st_ino}; }

}  // namespace zephlora
