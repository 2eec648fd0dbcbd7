#pragma once
// A folder opened once by its path and held open: everything below it is reached from its descriptor, so
// what the path names later (a link put in its place, the folder moved away) never changes which folder
// is read. Once the path is seen naming another folder, the held one is given up for good: the player
// names the folder again to have it read.
#include <atomic>
#include <filesystem>
#include <memory>

#include "base/result.h"
#include "base/unique_fd.h"
#include "files/file_identity.h"

namespace zephlora {

class HeldFolder {
 public:
  /// Opens the folder the path names, links in the path followed; fails with the system's text.
  static Result<std::shared_ptr<const HeldFolder>> open(const std::filesystem::path& path);

  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;

  /// The path it was opened by, which names the files below it.
  const std::filesystem::path& path() const { return path_; }

  /// The held descriptor (O_PATH): a base for opening beneath it.
  int descriptor() const { return folder_.get(); }

  /// Whether the path still names the folder held (links followed, as when it was opened). False from the
  /// first time it names another folder or nothing, for good.
  bool still_named() const;

 private:
  HeldFolder(std::filesystem::path path, UniqueFd folder, FileIdentity identity)
      : path_(std::move(path)), folder_(std::move(folder)), identity_(identity) {}

  std::filesystem::path path_;
  UniqueFd folder_;
  FileIdentity identity_;
  mutable std::atomic<bool> given_up_ = false;
};

}  // namespace zephlora
