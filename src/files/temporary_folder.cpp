#include "files/temporary_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat2
#include <mutex>
#include <set>

#include "base/error_text.h"
#include "files/temporary_name.h"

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

/// Makes a new folder in the parent under a name that no sweep takes for a temporary of ours (a temporary
/// name and ".new").
Result<std::filesystem::path> make_setup_folder(const std::filesystem::path& parent) {
  return take_temporary_name(parent, ".new", [](const std::filesystem::path& candidate) -> Status {
    if (::mkdir(candidate.c_str(), 0700) != 0) return errno_failure(errno, candidate);
    return success();
  });
}

/// Renames a folder to `target` only when no entry has that name (else a failure carrying EEXIST). Where
/// the file system cannot refuse to replace, the name is looked up first: only an empty folder made under
/// the same random name in between could then be replaced.
Status rename_exclusively(const std::filesystem::path& folder, const std::filesystem::path& target) {
  if (::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return success();
  if (errno != EINVAL) return errno_failure(errno, target);
  struct stat existing;
  if (::lstat(target.c_str(), &existing) == 0) return errno_failure(EEXIST, target);
  if (::rename(folder.c_str(), target.c_str()) == 0) return success();
  // ENOTEMPTY: a folder of that name, made in between
  return errno_failure(errno == ENOTEMPTY ? EEXIST : errno, target);
}

}  // namespace

Result<TemporaryFolder> TemporaryFolder::create_in(const std::filesystem::path& parent) {
  ZEPHLORA_TRY_AS(setup, make_setup_folder(parent));
  // Locked before it takes a name that a sweep (stale_temporaries.h) looks at, so no sweep ever finds it
  // unlocked. Nothing else knows the set-up name, so nothing else holds the lock. Should the folder not
  // open (no descriptor left, say), a sweep could remove it mid-run, which fails that run with the file
  // system's text; where the file system keeps no locks, the sweep cannot take one and passes it over.
  UniqueFd lock(::open(setup->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (lock.valid()) ::flock(lock.get(), LOCK_EX | LOCK_NB);
  auto named = take_temporary_name(
      parent, "", [&](const std::filesystem::path& candidate) { return rename_exclusively(*setup, candidate); });
  if (!named) {
    ::rmdir(setup->c_str());
    return named.failure();
  }
  return TemporaryFolder(std::move(*named), std::move(lock));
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
