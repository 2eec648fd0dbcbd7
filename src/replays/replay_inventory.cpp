#include "replays/replay_inventory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "base/unique_fd.h"
#include "base/utf8.h"
#include "files/folder_walk.h"
#include "replays/replay_file.h"
#include "replays/replay_places.h"
#include "replays/replay_stamp.h"

namespace zephlora {
namespace {

std::string stamp_of(const struct stat& status) {
  return replay_stamp(
      static_cast<std::uint64_t>(status.st_size),
      FileTime{static_cast<std::int64_t>(status.st_mtim.tv_sec), static_cast<std::uint32_t>(status.st_mtim.tv_nsec)});
}

/// The path's components joined again: doubled separators, inner "." components and a trailing
/// separator make no difference, so two texts of the same path give the same key.
std::string component_key(std::string_view path) {
  std::string key;
  key.reserve(path.size());
  const bool absolute = !path.empty() && path.front() == '/';
  if (absolute) key += '/';
  bool first = true;
  std::size_t at = 0;
  while (at <= path.size()) {
    std::size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view component = path.substr(at, end - at);
    at = end + 1;
    if (component.empty()) continue;
    if (component == "." && !(first && !absolute)) continue;
    if (!first) key += '/';
    key.append(component);
    first = false;
  }
  return key;
}

std::string joined(const std::string& folder, std::string_view name) {
  std::string path = folder;
  if (path.empty() || path.back() != '/') path += '/';
  path.append(name);
  return path;
}

/// Path to stamp. The walks report each file once, except that the replay folder's files are met
/// again by the imports walk when the replay folder lies inside imports; those keep the replay folder
/// walk's text (equal component by component) and take the later stamp.
class ReplayList {
 public:
  ReplayList(const std::string& replay_folder, const std::string& imports)
      : replay_folder_(replay_folder), replay_folder_key_(component_key(replay_folder)) {
    const std::string imports_key = component_key(imports);
    // Lexically inside imports: only then can the second walk meet the first one's files.
    may_overlap_ = !replay_folder.empty() &&
                   (replay_folder_key_ == imports_key ||
                    replay_folder_key_.starts_with(imports_key == "/" ? imports_key : imports_key + "/"));
  }

  void add_from_replay_folder(std::string path, std::string stamp) {
    entries_.emplace_back(std::move(path), std::move(stamp));
  }

  void add_from_imports(std::string path, std::string stamp) {
    if (may_overlap_) {
      const std::size_t slash = path.rfind('/');
      if (slash != std::string::npos && component_key(std::string_view(path).substr(0, slash)) == replay_folder_key_) {
        path = joined(replay_folder_, std::string_view(path).substr(slash + 1));
      }
    }
    entries_.emplace_back(std::move(path), std::move(stamp));
  }

  nlohmann::json to_json() && {
    // Sorted, so each member goes in at the end and equal paths lie side by side (the later stamp wins).
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    nlohmann::json reply = nlohmann::json::object();
    auto& members = reply.get_ref<nlohmann::json::object_t&>();
    for (std::size_t at = 0; at < entries_.size(); ++at) {
      auto& [path, stamp] = entries_[at];
      if (at + 1 < entries_.size() && entries_[at + 1].first == path) continue;
      // A path that cannot be written as text cannot be asked for with `read_replay` either: skipped.
      if (!is_valid_utf8(path)) continue;
      members.emplace_hint(members.end(), std::move(path), nlohmann::json(std::move(stamp)));
    }
    return reply;
  }

 private:
  std::string replay_folder_;
  std::string replay_folder_key_;
  bool may_overlap_ = false;
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace

void walk_replays(const std::string& root, int max_depth, const ReplayVisitor& visit) {
  struct stat status;
  if (root.empty() || ::stat(root.c_str(), &status) != 0) return;
  if (!S_ISDIR(status.st_mode)) {
    // A root that is itself a replay file is the walk's only item.
    if (S_ISREG(status.st_mode) && is_replay_file(std::filesystem::path(root))) visit(root, stamp_of(status));
    return;
  }
  if (max_depth == 0) return;
  const UniqueFd root_fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!root_fd.valid()) return;
  const std::string prefix = root.back() == '/' ? root : root + "/";
  walk_folder(root_fd.get(), max_depth, [&](const WalkEntry& entry) {
    // Links, folders, and devices, pipes and sockets, are no replay files. No file is opened: the stamp
    // comes from the entry's status.
    if (entry.kind != EntryKind::file || !is_replay_file(std::filesystem::path(entry.name))) return;
    struct stat status;
    if (::fstatat(entry.folder, entry.name, &status, AT_SYMLINK_NOFOLLOW) != 0) return;  // vanished
    if (!S_ISREG(status.st_mode)) return;                                                // replaced since it was listed
    visit(prefix + std::string(entry.parents) + entry.name, stamp_of(status));
  });
}

nlohmann::json inventory(Store& store) {
  const std::string imports = imports_folder(store).string();
  std::unique_lock lock(store.folder_lock);  // held across both walks, so a folder change waits
  const std::string replay_folder = store.folder.string();
  ReplayList replays(replay_folder, imports);
  walk_replays(replay_folder, 1, [&replays](std::string path, std::string stamp) {
    replays.add_from_replay_folder(std::move(path), std::move(stamp));
  });
  walk_replays(imports, unlimited_depth, [&replays](std::string path, std::string stamp) {
    replays.add_from_imports(std::move(path), std::move(stamp));
  });
  lock.unlock();
  return std::move(replays).to_json();
}

Reply inventory_command(CommandContext& context, const Request&) { return inventory(context.store); }

}  // namespace zephlora
