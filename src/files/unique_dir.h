#pragma once
// Ownership of one open directory stream, and of the descriptor it reads.
#include <dirent.h>
#include <unistd.h>

#include <memory>

#include "base/unique_fd.h"

namespace zephlora {

/// Owns one directory stream and closes it, with its descriptor, when dropped.
class UniqueDir {
 public:
  /// The stream of the folder open as `folder`, which it takes over; none (and `folder` closed) when the
  /// descriptor is no folder's.
  static UniqueDir from(UniqueFd folder) {
    UniqueDir listing(::fdopendir(folder.get()));
    if (listing.valid()) folder.release();
    return listing;
  }

  /// A stream of its own over the folder open as `folder`, read from the first entry; `folder` stays open
  /// and the caller's.
  static UniqueDir copy_of(int folder) {
    UniqueDir listing = from(UniqueFd(::dup(folder)));
    if (listing.valid()) ::rewinddir(listing.get());  // a duplicate shares the original's position
    return listing;
  }

  bool valid() const { return stream_ != nullptr; }
  DIR* get() const { return stream_.get(); }
  /// The descriptor the stream reads, for opening and examining its entries.
  int fd() const { return ::dirfd(stream_.get()); }

 private:
  struct Close {
    void operator()(DIR* stream) const { ::closedir(stream); }
  };
  explicit UniqueDir(DIR* stream) : stream_(stream) {}
  std::unique_ptr<DIR, Close> stream_;
};

}  // namespace zephlora
