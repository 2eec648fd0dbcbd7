#include "files/write_atomic.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "base/error_text.h"
#include "base/unique_fd.h"
#include "base/write_all.h"
#include "files/descriptor_path.h"
#include "files/stale_temporaries.h"
#include "files/temporary_name.h"

namespace zephlora {

namespace {

Result<std::filesystem::path> absolute_folder(const std::filesystem::path& folder) {
  if (folder.is_absolute()) return folder;
  std::error_code error;
  std::filesystem::path current = std::filesystem::current_path(error);
  if (error) return Failure{error_to_text(error)};
  return current / folder;
}

/// Refuses to replace an existing target that is a file without any write permission (the read-only
/// attribute that replacing a file elsewhere honours; renaming here would ignore it), or one that this
/// user may not write.
Status check_target_replaceable(const std::filesystem::path& path) {
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return success();
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return errno_failure(EACCES);
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) return errno_failure(EACCES);
  return success();
}

/// Makes the rename itself survive a power loss: the folder's entry is flushed too.
Status flush_folder(const std::filesystem::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid()) return errno_failure(errno, folder);
  if (::fsync(fd.get()) != 0 && errno != EINVAL) return errno_failure(errno, folder);  // EINVAL: cannot flush it
  return success();
}

/// A new file in the folder without a name, held and marked as ours (stale_temporaries.h); none where
/// the file system cannot make one (a failure the named creation then meets too is reported there).
UniqueFd unnamed_temporary_file(const std::filesystem::path& folder) {
  UniqueFd file(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
  if (file.valid()) hold_temporary_file(file.get());
  return file;
}

/// Gives the temporary file the name `path`, only if no entry has that name (else a failure carrying
/// EEXIST). The unnamed file is linked in, so no file of ours ever shows a temporary name unmarked or
/// unheld; without one, or where it cannot be linked, the file is created under the name and held and
/// marked at once.
Result<UniqueFd> create_exclusively(UniqueFd& unnamed, const std::filesystem::path& path) {
  if (unnamed.valid()) {
    const std::string source = descriptor_path(unnamed.get());
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return std::move(unnamed);
    if (errno == EEXIST) return errno_failure(errno, path);
    unnamed.reset();
  }
  UniqueFd file(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!file.valid()) return errno_failure(errno, path);
  hold_temporary_file(file.get());
  return file;
}

}  // namespace

Result<AtomicFileWriter> AtomicFileWriter::create_in(const std::filesystem::path& folder) {
  ZEPHLORA_TRY_AS(absolute, absolute_folder(folder));
  UniqueFd unnamed = unnamed_temporary_file(*absolute);
  UniqueFd fd;
  const TakeName create = [&](const std::filesystem::path& candidate) -> Status {
    ZEPHLORA_TRY_AS(created, create_exclusively(unnamed, candidate));
    fd = std::move(*created);
    return success();
  };
  ZEPHLORA_TRY_AS(taken, take_temporary_name(*absolute, "", create));
  return AtomicFileWriter(std::move(fd), std::move(*absolute), std::move(*taken));
}

AtomicFileWriter::AtomicFileWriter(UniqueFd fd, std::filesystem::path folder, std::filesystem::path path)
    : fd_(std::move(fd)), folder_(std::move(folder)), path_(std::move(path)) {}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::discard() {
  if (!fd_.valid()) return;
  fd_.reset();
  ::unlink(path_.c_str());
}

Status AtomicFileWriter::append(std::span<const std::uint8_t> bytes) {
  if (Status written = write_all(fd_.get(), bytes); !written) {
    discard();
    return errno_failure(written.failure().error_number, path_);
  }
  return success();
}

Status AtomicFileWriter::commit(const std::filesystem::path& target) { return put_in_place(target, true); }

Status AtomicFileWriter::commit_unflushed(const std::filesystem::path& target) { return put_in_place(target, false); }

Status AtomicFileWriter::put_in_place(const std::filesystem::path& target, bool flush) {
  if (flush && ::fsync(fd_.get()) != 0) {
    Failure failure = errno_failure(errno, path_);
    discard();
    return failure;
  }
  Status renamed = check_target_replaceable(target);
  if (renamed && ::rename(path_.c_str(), target.c_str()) != 0) renamed = errno_failure(errno);
  if (!renamed) {
    discard();
    return Failure{"failed to persist temporary file: " + renamed.error()};
  }
  unmark_temporary_file(fd_.get());  // the stored file carries nothing of ours
  fd_.reset();                       // the lock goes with it, once the temporary name is gone
  if (!flush) return success();
  return flush_folder(folder_);
}

Status write_atomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  ZEPHLORA_TRY_AS(writer, AtomicFileWriter::create_in(path.parent_path()));
  ZEPHLORA_TRY(writer->append(bytes));
  return writer->commit(path);
}

Status write_atomic(const std::filesystem::path& path, std::string_view text) {
  return write_atomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Status flush_file_system(const std::filesystem::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.valid() || ::syncfs(fd.get()) != 0) return errno_failure(errno, folder);
  return success();
}

}  // namespace zephlora
