#pragma once
// A read-only ZIP archive (libzip): entries by index or by name, each read whole with its CRC-32 checked.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "base/unique_fd.h"

struct zip;
struct zip_file;

namespace zephlora {

/// The most bytes one entry may decompress to in memory; a larger entry fails its read.
inline constexpr std::uint64_t zip_entry_size_limit = 256ull * 1024 * 1024;

/// What the central directory says about one entry, read without opening it.
struct ZipEntryInfo {
  /// The entry's name as the archive stores it ("/" between folders), UTF-8 when the encoding is known.
  std::string name;
  /// The uncompressed size that the archive's directory declares.
  std::uint64_t declared_size = 0;
};

/// One open entry of an archive.
class ZipEntry {
 public:
  ZipEntry(ZipEntry&&) noexcept = default;
  ZipEntry& operator=(ZipEntry&&) noexcept = default;
  ~ZipEntry();

  /// The entry's name as the archive stores it ("/" between folders), UTF-8 when the encoding is known.
  const std::string& name() const { return name_; }
  /// The uncompressed size that the archive's directory declares.
  std::uint64_t declared_size() const { return declared_size_; }

  /// Reads the whole entry, decompressed; fails when the data ends early, runs past the declared size,
  /// the declared size exceeds the limit, or the CRC-32 does not match.
  Result<std::vector<std::uint8_t>> read_whole();

  /// Reads on until `bytes` holds the first `count` bytes of the entry (all of it when it declares
  /// fewer), inflating no further: what a picture's header needs, read before the rest of a large entry
  /// is inflated. Fails as `read_whole` does on the way.
  Status read_start(std::vector<std::uint8_t>& bytes, std::uint64_t count);

  /// Reads the rest of the entry into `bytes` (which holds its start, from `read_start`) and checks it as
  /// `read_whole` does.
  Status read_rest(std::vector<std::uint8_t>& bytes);

 private:
  friend class ZipArchive;
  ZipEntry(zip_file* file, std::string name, std::uint64_t declared_size)
      : file_(file), name_(std::move(name)), declared_size_(declared_size) {}

  struct Closer {
    void operator()(zip_file* file) const;
  };
  std::unique_ptr<zip_file, Closer> file_;
  std::string name_;
  std::uint64_t declared_size_ = 0;
};

class ZipArchive {
 public:
  /// Takes over an open, readable file and reads its central directory. An archive whose entries claim
  /// more compressed data in total than the whole file holds is refused: its entries share data, so a
  /// small file would unpack to many times what it holds.
  static Result<ZipArchive> open(UniqueFd file);

  ZipArchive(ZipArchive&&) noexcept = default;
  ZipArchive& operator=(ZipArchive&&) noexcept = default;
  ~ZipArchive();

  std::uint64_t entry_count() const;

  /// The name and declared size of the entry at an index of the central directory. Opens nothing, so an
  /// entry that cannot be read (encrypted, say) still gives them.
  Result<ZipEntryInfo> entry_info(std::uint64_t index);

  /// Opens the entry at an index of the central directory.
  Result<ZipEntry> open_entry(std::uint64_t index);

  /// Opens the entry of that exact name; none when the archive cannot give it.
  std::optional<ZipEntry> find_entry(std::string_view name);

 private:
  struct Closer {
    void operator()(zip* archive) const;
  };
  explicit ZipArchive(zip* archive) : archive_(archive) {}
  std::unique_ptr<zip, Closer> archive_;
};

}  // namespace zephlora
