#include "artwork/temporary_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>

#include "artwork/art_errors.h"
#include "main/error_text.h"
#include "main/temporary_name.h"

namespace zephlora {

namespace {

/// The folders of this process's runs that have not ended yet.
struct LiveFolders {
  std::mutex lock;
  std::set<std::filesystem::path> paths;
};

LiveFolders& live_folders() {
  static auto* folders = new LiveFolders();  // never destroyed: runs may still end while the process exits
  return *folders;
}

}  // namespace

Result<TemporaryFolder> TemporaryFolder::create_in(const std::filesystem::path& parent) {
  for (int attempt = 0; attempt < temporary_name_tries; ++attempt) {
    std::filesystem::path candidate = parent / temporary_name();
    if (::mkdir(candidate.c_str(), 0700) == 0) {
      // Locked at once, so a sweep (stale_temporaries.h) passes it over; should the lock fail, a sweep
      // could remove it mid-run, which fails that run with the file system's text.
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

void remove_live_temporary_folders() {
  std::lock_guard guard(live_folders().lock);
  for (const auto& path : live_folders().paths) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  live_folders().paths.clear();
}

}  // namespace zephlora
