#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "base/result.h"
#include "base/unique_fd.h"

namespace zephlora {

/// Writes bytes to a path through a temporary file in the same folder, flushed to disk and renamed over
/// the path, then flushes the folder: the file is never seen half written, and after a power loss it
/// holds the old or the new content. A target without write permission is not replaced. On failure
/// nothing is left behind. The temporary file is locked and marked as ours while it exists
/// (stale_temporaries.h), so that what a killed write leaves in one of the program's own folders can be
/// told from anything else; a write removes no file but its own.
Status write_atomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status write_atomic(const std::filesystem::path& path, std::string_view text);

/// Puts everything written to the file system that holds the folder on disk, file contents and folder
/// entries alike, with one call (syncfs).
Status flush_file_system(const std::filesystem::path& folder);

/// write_atomic piece by piece, for content that arrives as a stream: the temporary file is created
/// first, filled by `append`, and `commit` puts it in place under a name that may depend on the content.
/// A writer dropped before its commit removes its temporary file.
class AtomicFileWriter {
 public:
  /// Creates the temporary file in the folder (relative folders are taken from the current folder).
  static Result<AtomicFileWriter> create_in(const std::filesystem::path& folder);

  AtomicFileWriter(AtomicFileWriter&& other) noexcept = default;
  AtomicFileWriter& operator=(AtomicFileWriter&&) = delete;
  ~AtomicFileWriter();

  /// Fails with the error's text at the temporary path; the writer is then spent.
  Status append(std::span<const std::uint8_t> bytes);

  /// Flushes the file, renames it onto the target (a path in the folder) and flushes the folder. The
  /// writer is spent afterwards, whatever the outcome.
  Status commit(const std::filesystem::path& target);

  /// Renames the file onto the target like `commit`, without flushing the file or the folder: for a caller
  /// that writes many files and puts them all on disk at once afterwards (`flush_file_system`).
  Status commit_unflushed(const std::filesystem::path& target);

 private:
  AtomicFileWriter(UniqueFd fd, std::filesystem::path folder, std::filesystem::path path);
  void discard();
  Status put_in_place(const std::filesystem::path& target, bool flush);

  UniqueFd fd_;
  std::filesystem::path folder_;
  std::filesystem::path path_;
};

}  // namespace zephlora
