#include "artwork/temporary_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "artwork/art_errors.h"
#include "main/error_text.h"
#include "main/temporary_name.h"

namespace zephlora {

Result<TemporaryFolder> TemporaryFolder::create_in(const std::filesystem::path& parent) {
  for (int attempt = 0; attempt < temporary_name_tries; ++attempt) {
    std::filesystem::path candidate = parent / temporary_name();
    if (::mkdir(candidate.c_str(), 0700) == 0) return TemporaryFolder(std::move(candidate));
    if (errno != EEXIST) return Failure{art_io_error_to_text(errno, candidate)};
  }
  return Failure{"too many temporary files exist at path " + quoted_path(parent)};
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_)) {
  other.path_.clear();
}

TemporaryFolder::~TemporaryFolder() {
  if (path_.empty()) return;
  // An empty folder goes without opening it, which works even when no file can be opened any more.
  if (::rmdir(path_.c_str()) == 0) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace zephlora
