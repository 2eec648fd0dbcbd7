#include "artwork/temporary_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/art_errors.h"
#include "main/error_text.h"
#include "main/temporary_name.h"

namespace zephlora {

namespace {

constexpr std::string_view download_file_name = "download.zip";

/// The folders of this process's runs that have not ended yet.
struct LiveFolders {
  std::mutex lock;
  std::set<std::filesystem::path> paths;
};

LiveFolders& live_folders() {
  static auto* folders = new LiveFolders();  // never destroyed: runs may still end while the process exits
  return *folders;
}

/// Removes a run's folder: its "download.zip" (the only file a run puts there), then the folder. Anything
/// else inside keeps the folder in place.
void remove_run_folder(int parent_fd, const std::string& name) {
  ::unlinkat(parent_fd, (name + "/" + std::string(download_file_name)).c_str(), 0);
  ::unlinkat(parent_fd, name.c_str(), AT_REMOVEDIR);
}

/// The names in the open folder, "." and ".." left out; none when it cannot be listed.
std::optional<std::vector<std::string>> entry_names(int folder_fd) {
  const int list_fd = ::dup(folder_fd);
  DIR* listing = list_fd < 0 ? nullptr : ::fdopendir(list_fd);
  if (listing == nullptr) {
    if (list_fd >= 0) ::close(list_fd);
    return std::nullopt;
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(listing);
  return names;
}

/// True when the open folder holds nothing, or only a regular file "download.zip".
bool holds_only_a_download(int folder_fd) {
  const auto names = entry_names(folder_fd);
  if (!names || names->size() > 1) return false;
  if (names->empty()) return true;
  struct stat status;
  return names->front() == download_file_name &&
         ::fstatat(folder_fd, names->front().c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

Result<TemporaryFolder> TemporaryFolder::create_in(const std::filesystem::path& parent) {
  for (int attempt = 0; attempt < temporary_name_tries; ++attempt) {
    std::filesystem::path candidate = parent / temporary_name();
    if (::mkdir(candidate.c_str(), 0700) == 0) {
      // Locked at once, so a sweep by another process passes it over; should the lock fail, a sweep could
      // remove it mid-run, which fails that run with the file system's text.
      UniqueFd lock(::open(candidate.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (lock.valid()) ::flock(lock.get(), LOCK_EX | LOCK_NB);
      return TemporaryFolder(std::move(candidate), std::move(lock));
    }
    if (errno != EEXIST) return Failure{art_io_error_to_text(errno, candidate)};
  }
  return Failure{"too many temporary files exist at path " + quoted_path(parent)};
}

TemporaryFolder::TemporaryFolder(std::filesystem::path path, UniqueFd lock)
    : path_(std::move(path)), lock_(std::move(lock)) {
  std::lock_guard guard(live_folders().lock);
  live_folders().paths.insert(path_);
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept
    : path_(std::move(other.path_)), lock_(std::move(other.lock_)) {
  other.path_.clear();
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  {
    std::lock_guard guard(live_folders().lock);
    live_folders().paths.erase(path_);
  }
  // An empty folder goes without opening it, which works even when no file can be opened any more.
  if (::rmdir(path_.c_str()) != 0) {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  lock_.reset();  // only once the folder is gone, so no sweep ever sees it unlocked
}

void remove_stale_temporary_folders(const std::filesystem::path& parent) {
  UniqueFd parent_fd(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!parent_fd.valid()) return;
  for (const std::string& name : entry_names(parent_fd.get()).value_or(std::vector<std::string>())) {
    if (!is_temporary_name(name)) continue;
    // Opened without following a link, so only a real folder of that name is looked into.
    UniqueFd folder(::openat(parent_fd.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid()) continue;
    if (::flock(folder.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a run is using it
    if (holds_only_a_download(folder.get())) remove_run_folder(parent_fd.get(), name);
  }
}

void remove_live_temporary_folders() {
  std::lock_guard guard(live_folders().lock);
  for (const auto& path : live_folders().paths) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  live_folders().paths.clear();
}

}  // namespace zephlora
