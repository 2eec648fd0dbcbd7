/*
 * Bytes go to a newly created file in the target's own folder, and a rename then puts that file in
 * the target's place. A rename cannot cross file systems, which is why the temporary file sits
 * beside the target. A failed write or rename closes and unlinks the temporary file before the
 * error is returned.
 */
#include "main/write_atomic.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "main/error_text.h"
#include "main/temporary_name.h"
#include "main/write_all.h"

namespace zephlora {

namespace {

// A bare name such as "a.txt" has an empty parent and gives the current folder; "sub/a.txt" gives
// "sub" below it.
Result<std::filesystem::path> absolute_folder_of(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.is_absolute()) return folder;
  std::error_code error;
  std::filesystem::path current = std::filesystem::current_path(error);
  if (error) return Failure{error_to_text(error)};
  return current / folder;
}

struct TemporaryFile {
  int fd;
  std::filesystem::path path;
};

Result<TemporaryFile> create_temporary_file(const std::filesystem::path& folder) {
  for (int attempt = 0; attempt < temporary_name_tries; ++attempt) {
    std::filesystem::path candidate = folder / temporary_name();
    // O_EXCL makes open fail with EEXIST when the name is taken, so an existing file is never
    // reused. Only that error leads to another name; others end the search at once.
    int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return TemporaryFile{fd, std::move(candidate)};
    if (errno == EEXIST) continue;
    return Failure{errno_at_path_text(errno, candidate)};
  }
  return Failure{"too many temporary files exist at path " + quoted_path(folder)};
}

void discard(const TemporaryFile& file) {
  ::close(file.fd);
  ::unlink(file.path.c_str());
}

}  // namespace

Status write_atomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  auto folder = absolute_folder_of(path);
  if (!folder) return folder.failure();

  auto created = create_temporary_file(*folder);
  if (!created) return created.failure();
  const TemporaryFile& file = *created;

  if (int error = write_all(file.fd, bytes); error != 0) {
    discard(file);
    return Failure{errno_at_path_text(error, file.path)};
  }
  if (::rename(file.path.c_str(), path.c_str()) != 0) {
    // Saved first, because the close and unlink in discard may overwrite errno.
    int error = errno;
    discard(file);
    return Failure{"failed to persist temporary file: " + errno_to_text(error)};
  }
  ::close(file.fd);
  return success();
}

Status write_atomic(const std::filesystem::path& path, std::string_view text) {
  return write_atomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zephlora
