#include "artwork/art_files.h"

#include <mutex>

#include "artwork/art_archive.h"
#include "artwork/art_file.h"
#include "main/utf8.h"

namespace zephlora {

namespace {

constexpr const char* invalid_path_text = "path contains invalid UTF-8 characters";

class ArtWalk {
 public:
  explicit ArtWalk(ShellServices& shell) : shell_(shell) {}

  /// Lists one folder in the file system's order, descending into each sub-folder as it is met.
  Status walk(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) return success();  // an unreadable or missing folder is skipped
    for (auto end = std::filesystem::directory_iterator(); entries != end; entries.increment(error)) {
      if (error) break;
      auto kept = visit(*entries);
      if (!kept) return kept;
    }
    return success();
  }

  nlohmann::json take_paths() { return std::move(paths_); }

 private:
  Status visit(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    const std::filesystem::file_status status = entry.symlink_status(error);
    if (error) return success();
    if (std::filesystem::is_directory(status)) return walk(entry.path());
    if (!std::filesystem::is_regular_file(status) || !is_art_file(entry.path().native())) return success();
    if (!is_valid_utf8(entry.path().native())) return Failure{invalid_path_text};
    // A file the shell refuses to grant is left out, silently.
    if (!shell_.grant_asset(entry.path()).ok()) return success();
    paths_.push_back(entry.path().native());
    return success();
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

Result<nlohmann::json> list_art_files(ShellServices& shell, const std::vector<std::filesystem::path>& roots) {
  ArtWalk walk(shell);
  for (const auto& root : roots) {
    if (auto walked = walk.walk(root); !walked) return walked.failure();
  }
  return walk.take_paths();
}

Reply art_files_command(CommandContext& context, const Request&) {
  nlohmann::json images;
  {
    std::lock_guard lock(context.store.settings_lock);
    if (auto found = context.store.settings.find("Images"); found != context.store.settings.end()) images = *found;
  }
  return reply_from(list_art_files(context.shell, art_roots(context.store.data_dir, images)));
}

}  // namespace zephlora
