/*
 * Records each committed target in a set that the destructor unlinks, so `keep` must run before
 * destruction for the files to last.
 */
#include "artwork/art_file_writer.h"

#include <unistd.h>

#include "files/write_atomic.h"

namespace zephlora {

ArtFileWriter::~ArtFileWriter() {
  for (const std::filesystem::path& path : written_) ::unlink(path.c_str());
}

Status ArtFileWriter::write(const std::string& name, std::span<const std::uint8_t> bytes) {
  ZEPHLORA_TRY_AS(writer, AtomicFileWriter::create_in(folder_));
  ZEPHLORA_TRY(writer->append(bytes));
  const std::filesystem::path target = folder_ / name;
  ZEPHLORA_TRY(writer->commit_unflushed(target));
  // Recorded only once the commit has succeeded: a failed write adds nothing for the destructor to
  // unlink.
  written_.insert(target);
  bytes_written_ += bytes.size();
  return success();
}

Status ArtFileWriter::flush() { return flush_file_system(folder_); }

}  // namespace zephlora
