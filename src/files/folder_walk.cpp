#include "files/folder_walk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "files/unique_dir.h"

namespace zephlora {
namespace {

/// The kind of a listed entry, asking the file system only where the listing does not say; none when the
/// entry has vanished since.
std::optional<EntryKind> kind_of(int folder, const dirent& entry) {
  unsigned char type = entry.d_type;
  if (type == DT_UNKNOWN) {
    struct stat status;
    if (::fstatat(folder, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    type = IFTODT(status.st_mode);
  }
  return type == DT_DIR ? EntryKind::folder : type == DT_REG ? EntryKind::file : EntryKind::other;
}

void walk_listing(const UniqueDir& listing, std::string& parents, int depth, int max_depth, const WalkVisitor& visit) {
  const bool enter_folders = max_depth == unlimited_depth || depth < max_depth;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    const auto kind = kind_of(listing.fd(), *entry);
    if (!kind) continue;
    visit(WalkEntry{listing.fd(), entry->d_name, *kind, parents});
    if (*kind != EntryKind::folder || !enter_folders) continue;
    // Opened without following: a folder that has become a link since it was listed is skipped.
    const UniqueDir sub = UniqueDir::from(
        UniqueFd(::openat(listing.fd(), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)));
    if (!sub.valid()) continue;
    const std::size_t length = parents.size();
    parents.append(name).push_back('/');
    walk_listing(sub, parents, depth + 1, max_depth, visit);
    parents.resize(length);
  }
}

}  // namespace

bool walk_folder(int root, int max_depth, const WalkVisitor& visit) {
  const UniqueDir listing = UniqueDir::copy_of(root);
  if (!listing.valid()) return false;
  if (max_depth == 0) return true;
  std::string parents;
  walk_listing(listing, parents, 1, max_depth, visit);
  return true;
}

}  // namespace zephlora
