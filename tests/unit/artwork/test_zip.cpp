/*
 * Builds archives in two stages. TestZip collects entries in memory and write hands them to libzip
 * in one go; the free functions then edit the finished file for cases the writer would not
 * produce. Each of those reads the whole archive into a string, changes bytes at fixed ZIP header
 * offsets or at a text match, and writes it back. They need an archive already on disk, and throw
 * before writing if they cannot find what they are to change.
 */
#include "test_zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

#include "../support/temp_folder.h"

namespace zephlora::testing {

TestZip& TestZip::add(std::string name, std::string bytes, Method method) {
  entries_.push_back({std::move(name), std::move(bytes), method});
  return *this;
}

TestZip& TestZip::add_link(std::string name, std::string target) {
  // The link's target is stored as the entry's data, which is where Unix unzip tools look for it;
  // write adds the mode that marks it as a link.
  entries_.push_back({std::move(name), std::move(target), Method::Store, true});
  return *this;
}

TestZip& TestZip::add_folder(std::string name) {
  entries_.push_back({std::move(name), "", Method::Store, false, true});
  return *this;
}

TestZip& TestZip::add_encrypted(std::string name, std::string bytes) {
  entries_.push_back({std::move(name), std::move(bytes), Method::Deflate, false, false, true});
  return *this;
}

void TestZip::write(const std::filesystem::path& path) const {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("cannot create the test archive");
  for (const Entry& entry : entries_) {
    zip_int64_t index = 0;
    if (entry.folder) {
      index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // The last 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
      // entries_ must stay unchanged until then.
      zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
      // With the overwrite flag, a second file of the same name replaces the first instead of
      // failing, so duplicates have to be made afterwards with rename_entry.
      index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    }
    if (index < 0) throw std::runtime_error("cannot add " + entry.name + ": " + zip_strerror(archive));
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             entry.method == Method::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    if (entry.encrypted &&
        zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, "not-known") != 0) {
      throw std::runtime_error("cannot encrypt " + entry.name + ": " + zip_strerror(archive));
    }
    if (entry.link) {
      // The upper 16 bits of the external attributes hold the Unix mode: S_IFLNK | 0777 is 0xA1FF,
      // giving 0xA1FF0000. The cast comes before the shift because the result does not fit a
      // signed int.
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
  }
  // Compression, encryption and writing all happen here, so most failures to do with the data or
  // the disk show up only now.
  if (zip_close(archive) != 0)
    throw std::runtime_error(std::string("cannot write the test archive: ") + zip_strerror(archive));
}

void corrupt_file_bytes(const std::filesystem::path& path, const std::string& marker) {
  std::string bytes = read_file(path);
  std::size_t at = bytes.find(marker);
  if (at == std::string::npos) throw std::runtime_error("marker not in archive");
  // XOR with a nonzero value always changes the byte, and the length stays the same, so every
  // offset still holds. The marker must appear literally in the file, which in practice means a
  // stored entry.
  bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
  write_file(path, bytes);
}

namespace {

// ZIP numbers are little-endian: 0x12345678 is written as 78 56 34 12.
void put_u32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int shift = 0; shift < 4; ++shift) bytes[at + shift] = static_cast<char>((value >> (8 * shift)) & 0xFF);
}

// Each byte goes through uint8_t first, since a signed char of 0x80 or more would spread its sign
// into the upper bits.
std::uint16_t get_u16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                    (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

std::uint32_t get_u32(const std::string& bytes, std::size_t at) {
  return get_u16(bytes, at) | (static_cast<std::uint32_t>(get_u16(bytes, at + 2)) << 16);
}

void put_u16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

}  // namespace

namespace {

/// Puts `value` into the local header (at `local_offset`) and the central record (at `central_offset`) of
/// the entry named `entry_name`.
void patch_entry_headers(const std::filesystem::path& path, const std::string& entry_name, std::size_t local_offset,
                         std::size_t central_offset, std::uint32_t value) {
  std::string bytes = read_file(path);
  const std::string local_signature("PK\x03\x04", 4);
  const std::string central_signature("PK\x01\x02", 4);
  int patched = 0;
  // 46 is the fixed part of a central record, which keeps every field read in range. Local headers
  // are not missed, because the central directory follows them.
  for (std::size_t at = 0; at + 46 <= bytes.size(); ++at) {
    // Comparing the stored length first keeps "a.png" from matching an entry called "a.png.bak".
    if (bytes.compare(at, 4, local_signature) == 0 && get_u16(bytes, at + 26) == entry_name.size() &&
        bytes.compare(at + 30, entry_name.size(), entry_name) == 0) {
      put_u32(bytes, at + local_offset, value);
      ++patched;
    }
    if (bytes.compare(at, 4, central_signature) == 0 && get_u16(bytes, at + 28) == entry_name.size() &&
        bytes.compare(at + 46, entry_name.size(), entry_name) == 0) {
      put_u32(bytes, at + central_offset, value);
      ++patched;
    }
  }
  // One local header and one central record are expected. A missing name gives fewer matches and a
  // name shared by two entries gives more; both are refused.
  if (patched != 2) throw std::runtime_error("entry headers not found");
  write_file(path, bytes);
}

}  // namespace

void set_declared_size(const std::filesystem::path& path, const std::string& entry_name, std::uint32_t size) {
  // Central offsets are two higher than local ones because a central record has an extra two-byte
  // version field after its signature. The entry's data stays as it was.
  patch_entry_headers(path, entry_name, 22, 24, size);
}

void set_crc(const std::filesystem::path& path, const std::string& entry_name, std::uint32_t crc) {
  patch_entry_headers(path, entry_name, 14, 16, crc);
}

void add_names_for_first_entry(const std::filesystem::path& path, const std::vector<std::string>& names) {
  std::string bytes = read_file(path);
  const std::size_t end_record = bytes.size() - 22;  // no comment
  if (bytes.compare(end_record, 4, "PK\x05\x06", 4) != 0) throw std::runtime_error("no end record");
  const std::uint32_t directory_size = get_u32(bytes, end_record + 12);
  const std::uint32_t directory_offset = get_u32(bytes, end_record + 16);
  // Only the fixed part is copied. It includes the offset of the first entry's local header, so
  // every copy leads to the same data. The archive must hold at least one entry.
  const std::string first_record = bytes.substr(directory_offset, 46);
  std::string added;
  for (const std::string& name : names) {
    std::string record = first_record;
    put_u16(record, 28, static_cast<std::uint16_t>(name.size()));
    put_u16(record, 30, 0);  // no extra field
    put_u16(record, 32, 0);  // no comment
    added += record + name;
  }
  std::string end = bytes.substr(end_record);
  // The end record keeps the count twice, for this disk and in total. Adding "a" and "bc" to a
  // one-entry archive gives a count of 3 and a directory 47 + 48 = 95 bytes longer.
  const auto count = static_cast<std::uint16_t>(get_u16(end, 10) + names.size());
  put_u16(end, 8, count);
  put_u16(end, 10, count);
  put_u32(end, 12, directory_size + static_cast<std::uint32_t>(added.size()));
  // The new records go straight after the existing directory, so its start offset stays valid and
  // only its size and counts change.
  write_file(path, bytes.substr(0, end_record) + added + end);
}

void rename_entry(const std::filesystem::path& path, const std::string& from, const std::string& to) {
  // A different length would shift the data and leave the stored name lengths and offsets wrong.
  if (from.size() != to.size()) throw std::runtime_error("names of different lengths");
  std::string bytes = read_file(path);
  int renamed = 0;
  // Searches the whole file, not just headers, so a name that also occurs in stored content or
  // inside another entry's name pushes the count past 2 and nothing is written.
  for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1)) {
    bytes.replace(at, from.size(), to);
    ++renamed;
  }
  if (renamed != 2) throw std::runtime_error("entry headers not found");
  write_file(path, bytes);
}

}  // namespace zephlora::testing
