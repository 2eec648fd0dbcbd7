#pragma once
// A ZIP archive built in memory: every entry stored uncompressed, with its CRC-32, a central directory and
// its end record, as an archive tool writes them.
#include <string>
#include <string_view>
#include <vector>

namespace zephlora::fuzzing {

struct ZipEntryBytes {
  std::string name;
  std::string_view content;
};

std::string stored_zip(const std::vector<ZipEntryBytes>& entries);

}  // namespace zephlora::fuzzing
