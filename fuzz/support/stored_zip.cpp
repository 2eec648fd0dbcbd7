/*
 * Builds a ZIP archive in one string by appending a local header, the name and the content of each
 * entry, while a second string collects the matching directory records. The directory follows the
 * last entry, and the end record after it gives the directory's size and position. Numbers go out
 * low byte first, whatever the machine's own order.
 */
#include "support/stored_zip.h"

#include <zlib.h>

#include <cstdint>

namespace zephlora::fuzzing {
namespace {

void put_u16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void put_u32(std::string& out, std::uint32_t value) {
  put_u16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  put_u16(out, static_cast<std::uint16_t>(value >> 16));
}

/// The fields that the local header and the central directory share, from "version needed" to the
/// extra-field length.
void put_common_fields(std::string& out, const ZipEntryBytes& entry, std::uint32_t crc) {
  put_u16(out, 20);      // version needed
  put_u16(out, 0x0800);  // flags: the name is UTF-8
  put_u16(out, 0);       // stored
  put_u16(out, 0);       // time
  put_u16(out, 0x21);    // date: 1980-01-01
  put_u32(out, crc);
  // The compressed size and then the uncompressed size, equal because the content is stored as it
  // is.
  put_u32(out, static_cast<std::uint32_t>(entry.content.size()));
  put_u32(out, static_cast<std::uint32_t>(entry.content.size()));
  put_u16(out, static_cast<std::uint16_t>(entry.name.size()));
  put_u16(out, 0);  // extra field
}

}  // namespace

std::string stored_zip(const std::vector<ZipEntryBytes>& entries) {
  std::string archive;
  std::string directory;
  for (const ZipEntryBytes& entry : entries) {
    const auto crc = static_cast<std::uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(entry.content.data()), static_cast<uInt>(entry.content.size())));
    // Taken before the header is appended, so the directory record points at the start of this
    // entry's local header; the first entry gets 0.
    const auto offset = static_cast<std::uint32_t>(archive.size());
    put_u32(archive, 0x04034b50);
    put_common_fields(archive, entry, crc);
    archive += entry.name;
    archive += entry.content;

    put_u32(directory, 0x02014b50);
    put_u16(directory, 0x0314);  // made by: Unix, 2.0
    put_common_fields(directory, entry, crc);
    put_u16(directory, 0);  // comment
    put_u16(directory, 0);  // disk
    put_u16(directory, 0);  // internal attributes
    // The upper 16 bits hold the Unix mode: a regular file with rw-r--r--.
    put_u32(directory, 0100644u << 16);
    put_u32(directory, offset);
    directory += entry.name;
  }
  // Must be read before the directory is appended, while the archive's length is still the
  // directory's start.
  const auto directory_offset = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  put_u32(archive, 0x06054b50);
  put_u16(archive, 0);
  put_u16(archive, 0);
  // The entry count on this disk and in total, the same for an archive in one piece.
  put_u16(archive, static_cast<std::uint16_t>(entries.size()));
  put_u16(archive, static_cast<std::uint16_t>(entries.size()));
  put_u32(archive, static_cast<std::uint32_t>(directory.size()));
  put_u32(archive, directory_offset);
  put_u16(archive, 0);
  return archive;
}

}  // namespace zephlora::fuzzing
