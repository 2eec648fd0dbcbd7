#pragma once
// Walking a folder from its descriptor without ever following a link: each sub-folder is opened from its
// parent's descriptor, so a folder swapped for a link while the walk runs leads nowhere outside the root.
#include <functional>
#include <string_view>

namespace zephlora {

/// No depth limit for `walk_folder`.
inline constexpr int unlimited_depth = -1;

/// What an entry is, links not followed: a link is `other`, whatever it points to, as are devices,
/// pipes and sockets.
enum class EntryKind { folder, file, other };

/// One entry met by a walk.
struct WalkEntry {
  int folder;                // the open folder that holds the entry, for examining or opening it by name
  const char* name;          // its name in that folder
  EntryKind kind;            // what it is, links not followed
  std::string_view parents;  // the path of that folder below the root: empty, or names each ending in "/"
};

using WalkVisitor = std::function<void(const WalkEntry& entry)>;

/// Walks the folder open as `root` (which stays open and the caller's) depth first: each folder's entries
/// in the order the file system lists them ("." and ".." left out), a sub-folder entered right after it
/// is visited. The root's entries have depth 1; a folder is entered while its depth is below `max_depth`
/// (a limit of 0 lists nothing). An entry that vanishes before its kind is known, and a sub-folder that
/// cannot be opened or listed (or has become a link), are skipped. One descriptor is open per level being
/// listed, closed as the walk leaves it. Returns false when the root itself cannot be listed.
bool walk_folder(int root, int max_depth, const WalkVisitor& visit);

}  // namespace zephlora
