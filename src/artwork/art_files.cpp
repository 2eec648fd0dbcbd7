#include "artwork/art_files.h"

#include <mutex>

#include "artwork/art_archive.h"
#include "artwork/art_file.h"
#include "base/utf8.h"
#include "threads/worker_pool.h"

namespace zephlora {

namespace {

class ArtWalk {
 public:
  explicit ArtWalk(ShellServices& shell) : shell_(shell) {}

  /// Lists one folder in the file system's order, descending into each sub-folder as it is met.
  void walk(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return;  // an unreadable or missing folder is skipped
    for (auto end = std::filesystem::directory_iterator(); entries != end; entries.increment(error)) {
      if (error) break;
      visit(*entries);
    }
  }

  nlohmann::json take_paths() { return std::move(paths_); }

 private:
  void visit(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    const std::filesystem::file_status status = entry.symlink_status(error);
    if (error) return;
    if (std::filesystem::is_directory(status)) return walk(entry.path());
    if (!std::filesystem::is_regular_file(status) || !is_art_file(entry.path().native())) return;
    // A path that cannot be written as text cannot be named by the page: left out, like a file the shell
    // refuses to grant.
    if (!is_valid_utf8(entry.path().native())) return;
    if (!shell_.grant_asset(entry.path()).ok()) return;
    paths_.push_back(entry.path().native());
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

nlohmann::json list_art_files(ShellServices& shell, const std::vector<std::filesystem::path>& roots) {
  ArtWalk walk(shell);
  for (const auto& root : roots) walk.walk(root);
  return walk.take_paths();
}

Reply art_files_command(CommandContext& context, const Request&) {
  nlohmann::json images;
  {
    std::lock_guard lock(context.store.settings_lock);
    if (auto found = context.store.settings.find("Images"); found != context.store.settings.end()) images = *found;
  }
  const auto roots = art_roots(context.store.data_dir, images);
  nlohmann::json paths;
  // A large or slow folder (a network share) can take seconds: the walk does not hold a pool thread.
  run_blocking([&] { paths = list_art_files(context.shell, roots); });
  return paths;
}

}  // namespace zephlora
