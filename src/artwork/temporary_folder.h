#pragma once
// A folder of one installer run's scratch files: created exclusively under a random name, locked while the
// run holds it, removed with everything in it when dropped, and removed at exit when the run is still
// going then. Folders that runs of earlier processes left behind are recognised and removed.
#include <filesystem>

#include "main/reply.h"
#include "main/result.h"

namespace zephlora {

class TemporaryFolder {
 public:
  /// Creates ".tmp" + 6 random letters or digits directly in the parent; a name that exists is drawn
  /// again, up to 65,536 times.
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

/// Removes the folders of runs that ended without removing their own (the process was killed, or the
/// machine stopped): every folder directly in the parent that is named like a run's folder, holds nothing
/// but a "download.zip" file, and is locked by no running run. Anything else is left alone.
void remove_stale_temporary_folders(const std::filesystem::path& parent);

/// Removes the folders of this process's runs that are still going; for the process's exit, when the runs'
/// threads are not waited for.
void remove_live_temporary_folders();

}  // namespace zephlora
