#pragma once
// A folder of one run's scratch files: created exclusively under a random name, removed with everything
// in it when dropped.
#include <filesystem>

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
  explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

}  // namespace zephlora
