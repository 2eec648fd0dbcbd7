#pragma once
// Opening a file named relative to a folder's descriptor without ever leaving that folder: no link is
// followed on the way or in the file's own place, and no ".." climbs out. A folder below swapped for a
// link at any moment makes the open fail instead of reaching the link's target.
#include <filesystem>

#include "base/result.h"
#include "base/unique_fd.h"

namespace zephlora {

/// How the path is resolved: by the kernel in one call where it can (openat2), or one component at a
/// time, each folder opened from the one before without following a link.
enum class BeneathWay { kernel, walk };

/// Opens `relative` below the folder open as `folder` with `flags` (O_NOFOLLOW is added). `relative` must
/// be relative, without "." or ".." components and without empty ones (no doubled or trailing "/").
/// With `BeneathWay::kernel` a kernel or sandbox without openat2 (ENOSYS, EPERM) falls back to the walk.
/// Failure: the errno text.
Result<UniqueFd> open_beneath(int folder, const std::filesystem::path& relative, int flags,
                              BeneathWay way = BeneathWay::kernel);

}  // namespace zephlora
