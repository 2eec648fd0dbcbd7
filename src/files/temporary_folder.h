#pragma once
// A folder of one installer run's scratch files: created exclusively under a random name, locked while the
// run holds it, removed with everything in it when dropped, and removed at exit when the run is still
// going then. Folders that runs of earlier processes left behind are swept with the program's other
// temporaries (stale_temporaries.h); a folder is locked before it shows a name the sweep looks at, so a
// sweep running meanwhile (the one at start-up runs on a worker) never takes one being set up.
#include <filesystem>

#include "base/result.h"
#include "base/unique_fd.h"

namespace zephlora {

class TemporaryFolder {
 public:
  /// Creates ".tmp" + 6 random letters or digits directly in the parent; a name that exists is drawn
  /// again, up to 65,536 times. The folder is made under a name of its own (the temporary name and
  /// ".new"), locked, and only then renamed to its temporary name.
  static Result<TemporaryFolder> create_in(const std::filesystem::path& parent);

  TemporaryFolder(TemporaryFolder&& other) noexcept;
  TemporaryFolder& operator=(TemporaryFolder&&) = delete;
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  TemporaryFolder(std::filesystem::path path, UniqueFd lock);
  std::filesystem::path path_;
  UniqueFd lock_;  // the folder itself, open with an exclusive lock for as long as the run holds it
};

/// Removes the folders of this process's runs that are still going; for the process's exit, when the runs'
/// threads are not waited for.
void remove_live_temporary_folders();

}  // namespace zephlora
