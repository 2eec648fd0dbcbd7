#include "artwork/art_files.h"

#include <fcntl.h>

#include <memory>
#include <mutex>
#include <string>

#include "art_archive/art_archive.h"
#include "artwork/art_file.h"
#include "base/utf8.h"
#include "files/folder_walk.h"
#include "threads/worker_pool.h"

namespace zephlora {

namespace {

/// Lists one root into `paths`. Everything below it is reached from the root's held descriptor, each
/// sub-folder opened from its parent's without following a link: a folder swapped for a link while the
/// walk runs leads nowhere outside the root. A root whose path names another folder now is not listed.
void list_root(ShellServices& shell, const std::shared_ptr<const HeldFolder>& root, nlohmann::json& paths) {
  if (!root->still_named()) return;
  // The held descriptor only names the folder; the walk reads it through one opened for listing.
  const UniqueFd folder(::openat(root->descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return;  // an unreadable root is skipped
  walk_folder(folder.get(), unlimited_depth, [&](const WalkEntry& entry) {
    if (entry.kind != EntryKind::file || !is_art_file(entry.name)) return;
    std::string relative(entry.parents);
    relative += entry.name;
    const std::filesystem::path path = root->path() / relative;
    // A path that cannot be written as text cannot be named by the page: left out, like a file the shell
    // refuses to grant.
    if (!is_valid_utf8(path.native())) return;
    // The grant checks the file again below the root, without links: what is listed is what is granted.
    if (!shell.grant_asset(root, relative).ok()) return;
    paths.push_back(path.native());
  });
}

}  // namespace

std::vector<std::filesystem::path> art_roots(const std::filesystem::path& data_dir, const nlohmann::json& images) {
  std::vector<std::filesystem::path> roots = {data_dir / card_art_folder_name};
  if (images.is_string() && !images.get_ref<const std::string&>().empty()) {
    roots.emplace_back(images.get<std::string>());
  }
  return roots;
}

nlohmann::json list_art_files(ShellServices& shell, const std::vector<std::shared_ptr<const HeldFolder>>& roots) {
  nlohmann::json paths = nlohmann::json::array();
  for (const auto& root : roots) list_root(shell, root, paths);
  return paths;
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
