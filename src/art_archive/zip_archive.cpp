/*
 * Reads ZIP archives through libzip and turns its errors into Failure texts. Opening takes over
 * the file descriptor and refuses an archive whose entries claim more compressed data than the
 * file holds. Entries are then opened by index or by name, and each carries its declared size,
 * which bounds every later read. Reading moves forward only: read_start fills a buffer up to a
 * given length, and read_rest continues in that same buffer and then tests for the end of the
 * data.
 */
#include "art_archive/zip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>

#include "base/error_text.h"

namespace zephlora {

namespace {

std::string zip_error_text(zip_error_t* error) { return zip_error_strerror(error); }

std::string zip_error_text_of_code(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied into a string before zip_error_fini, which may free the text that libzip returned.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

/// Refuses an archive whose entries' compressed data cannot all lie side by side in its file: several
/// directory records then point at the same bytes (or past the end), and each would be unpacked again.
Status check_entries_fit(zip* archive, std::uint64_t file_size) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  std::uint64_t claimed = 0;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0) continue;
    if ((stat.valid & ZIP_STAT_COMP_SIZE) == 0) continue;
    claimed += std::min<std::uint64_t>(stat.comp_size, file_size + 1);  // stops short of overflowing
    // The sum was within the file size before this entry, so it cannot wrap: in a file of 1000
    // bytes an entry claiming 2^64 - 1 counts as 1001, and the sum reaches 2001 at most.
    if (claimed > file_size) {
      return Failure{"Archive entries claim more data than the archive's " + std::to_string(file_size) +
                     " bytes hold: entries overlap or run past its end"};
    }
  }
  return success();
}

}  // namespace

void ZipEntry::Closer::operator()(zip_file* file) const { zip_fclose(file); }
// Discarding closes the archive without writing anything back, and frees it.
void ZipArchive::Closer::operator()(zip* archive) const { zip_discard(archive); }

ZipEntry::~ZipEntry() = default;
ZipArchive::~ZipArchive() = default;

Result<ZipArchive> ZipArchive::open(UniqueFd file) {
  struct stat status;
  if (::fstat(file.get(), &status) != 0) return errno_failure(errno);
  int code = 0;
  // When this fails the descriptor still belongs to `file`, which closes it on return; that is why
  // it is released only after the null test.
  zip* opened = zip_fdopen(file.get(), ZIP_RDONLY, &code);
  if (opened == nullptr) return Failure{zip_error_text_of_code(code)};
  file.release();  // the archive owns the descriptor now
  // Wrapped before the check, so that a refused archive is discarded on the way out.
  ZipArchive archive(opened);
  ZEPHLORA_TRY(check_entries_fit(opened, static_cast<std::uint64_t>(status.st_size)));
  return archive;
}

std::uint64_t ZipArchive::entry_count() const {
  zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  return count < 0 ? 0 : static_cast<std::uint64_t>(count);
}

Result<ZipEntryInfo> ZipArchive::entry_info(std::uint64_t index) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_.get(), index, 0, &stat) != 0)
    return Failure{zip_error_text(zip_get_error(archive_.get()))};
  // A field that libzip does not mark as valid is not read; the name becomes empty and the size 0.
  return ZipEntryInfo{(stat.valid & ZIP_STAT_NAME) ? stat.name : "", (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0};
}

Result<ZipEntry> ZipArchive::open_entry(std::uint64_t index) {
  ZEPHLORA_TRY_AS(info, entry_info(index));
  zip_file* file = zip_fopen_index(archive_.get(), index, 0);
  if (file == nullptr) return Failure{zip_error_text(zip_get_error(archive_.get()))};
  return ZipEntry(file, std::move(info->name), info->declared_size);
}

std::optional<ZipEntry> ZipArchive::find_entry(std::string_view name) {
  zip_int64_t index = zip_name_locate(archive_.get(), std::string(name).c_str(), ZIP_FL_ENC_GUESS);
  if (index < 0) return std::nullopt;
  auto entry = open_entry(static_cast<std::uint64_t>(index));
  // An entry that is there but cannot be opened looks the same to the caller as one that is
  // absent.
  if (!entry) return std::nullopt;
  return std::move(entry).value();
}

Result<std::vector<std::uint8_t>> ZipEntry::read_whole() {
  std::vector<std::uint8_t> bytes;
  ZEPHLORA_TRY(read_rest(bytes));
  return bytes;
}

Status ZipEntry::read_start(std::vector<std::uint8_t>& bytes, std::uint64_t count) {
  // Tested before the buffer grows, so a huge declared size never leads to a huge allocation.
  if (declared_size_ > zip_entry_size_limit) {
    return Failure{"Archive entry " + quoted_text(name_) + " declares " + std::to_string(declared_size_) +
                   " bytes, more than the limit of " + std::to_string(zip_entry_size_limit)};
  }
  // The buffer's length stands for the position in the entry, so the caller must pass the same
  // buffer each time, with nothing added or removed. For an entry of 100 bytes with 30 already
  // read, a request for 100 reads 70 more, starting at offset 30.
  std::uint64_t filled = bytes.size();
  const std::uint64_t wanted = std::min(count, declared_size_);
  if (filled >= wanted) return success();
  bytes.resize(wanted);
  while (filled < wanted) {
    zip_int64_t read = zip_fread(file_.get(), bytes.data() + filled, wanted - filled);
    if (read < 0) return Failure{zip_error_text(zip_file_get_error(file_.get()))};
    if (read == 0) return Failure{"Archive entry " + quoted_text(name_) + " ends before its declared size"};
    filled += static_cast<std::uint64_t>(read);
  }
  return success();
}

Status ZipEntry::read_rest(std::vector<std::uint8_t>& bytes) {
  // An entry of declared size 0 reads nothing here but still goes through the probe below.
  ZEPHLORA_TRY(read_start(bytes, declared_size_));
  // One more read reaches the end of the data, where the CRC-32 is checked; data beyond the declared
  // size is refused rather than read on.
  std::uint8_t probe = 0;
  zip_int64_t read = zip_fread(file_.get(), &probe, 1);
  if (read < 0) return Failure{zip_error_text(zip_file_get_error(file_.get()))};
  if (read > 0) return Failure{"Archive entry " + quoted_text(name_) + " holds more than its declared size"};
  return success();
}

}  // namespace zephlora
