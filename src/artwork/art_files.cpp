#include "artwork/art_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <mutex>
#include <string_view>

#include "art_archive/art_archive.h"
#include "artwork/art_file.h"
#include "base/utf8.h"
#include "threads/worker_pool.h"

namespace zephlora {

namespace {

/// Closes a folder listing, and the descriptor it was opened from.
struct CloseListing {
  void operator()(DIR* listing) const { ::closedir(listing); }
};
using FolderListing = std::unique_ptr<DIR, CloseListing>;

class ArtWalk {
 public:
  explicit ArtWalk(ShellServices& shell) : shell_(shell) {}

  /// Lists one root. Everything below it is reached from the root's held descriptor, each sub-folder
  /// opened from its parent's without following a link: a folder swapped for a link while the walk runs
  /// leads nowhere outside the root. A root whose path names another folder now is not listed.
  void walk_root(const std::shared_ptr<const HeldFolder>& root) {
    if (!root->still_named()) return;
    UniqueFd folder(::openat(root->descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) walk(root, std::move(folder), {});  // an unreadable root is skipped
  }

  nlohmann::json take_paths() { return std::move(paths_); }

 private:
  /// Lists one folder in the file system's order, descending into each sub-folder as it is met.
  void walk(const std::shared_ptr<const HeldFolder>& root, UniqueFd folder, const std::filesystem::path& relative) {
    FolderListing listing(::fdopendir(folder.get()));
    if (!listing) return;
    folder.release();  // the listing owns it now
    while (const dirent* entry = ::readdir(listing.get())) {
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      visit(root, ::dirfd(listing.get()), *entry, relative / name);
    }
  }

  void visit(const std::shared_ptr<const HeldFolder>& root, int folder, const dirent& entry,
             const std::filesystem::path& relative) {
    unsigned char type = entry.d_type;
    if (type == DT_UNKNOWN) {
      struct stat info {};
      if (::fstatat(folder, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) return;
      type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    if (type == DT_DIR) {
      // Opened without following: a folder that has become a link since it was listed is skipped.
      UniqueFd sub(::openat(folder, entry.d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (sub.valid()) walk(root, std::move(sub), relative);
      return;
    }
    if (type != DT_REG || !is_art_file(entry.d_name)) return;
    const std::filesystem::path path = root->path() / relative;
    // A path that cannot be written as text cannot be named by the page: left out, like a file the shell
    // refuses to grant.
    if (!is_valid_utf8(path.native())) return;
    // The grant checks the file again below the root, without links: what is listed is what is granted.
    if (!shell_.grant_asset(root, relative).ok()) return;
    paths_.push_back(path.native());
  }

  ShellServices& shell_;
  nlohmann::json paths_ = nlohmann::json::array();
};

}  // namespace

std::vector<std::filesystem::path> art_roots(const std::filesystem::path& data_dir, const nlohmann::json& images) {
  std::vector<std::filesystem::path> roots = {data_dir / card_art_folder_name};
  if (images.is_string() && !images.get_ref<const std::string&>().empty()) {
    roots.emplace_back(images.get<std::string>());
  }
  return roots;
}

nlohmann::json list_art_files(ShellServices& shell, const std::vector<std::shared_ptr<const HeldFolder>>& roots) {
  ArtWalk walk(shell);
  for (const auto& root : roots) walk.walk_root(root);
  return walk.take_paths();
}

std::shared_ptr<const HeldFolder> held_image_folder(Store& store, const std::filesystem::path& path,
                                                    std::uint64_t named) {
  std::lock_guard lock(store.images_folder_lock);
  if (store.images_folder_named != named || !store.images_folder || store.images_folder->path() != path) {
    auto opened = HeldFolder::open(path);
    store.images_folder = opened ? std::move(opened).value() : nullptr;  // a missing folder is listed empty
    store.images_folder_named = named;
  }
  return store.images_folder;
}

Reply art_files_command(CommandContext& context, const Request&) {
  nlohmann::json images;
  std::uint64_t named = 0;
  {
    std::lock_guard lock(context.store.settings_lock);
    if (auto found = context.store.settings.find("Images"); found != context.store.settings.end()) images = *found;
    named = context.store.images_named;
  }
  const auto paths = art_roots(context.store.data_dir, images);
  nlohmann::json listed;
  // A large or slow folder (a network share) can take seconds: the walk does not hold a pool thread.
  run_blocking([&] {
    std::vector<std::shared_ptr<const HeldFolder>> roots;
    if (auto cards = HeldFolder::open(paths.front())) roots.push_back(std::move(cards).value());
    if (paths.size() > 1) {
      if (auto chosen = held_image_folder(context.store, paths.back(), named)) roots.push_back(std::move(chosen));
    }
    listed = list_art_files(context.shell, roots);
  });
  return listed;
}

}  // namespace zephlora
