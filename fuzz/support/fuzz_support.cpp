/*
 * Gives the fuzz targets a scratch folder of their own process, a way to empty it between inputs,
 * a Base64 encoder, and the reads that cut values off the front of the fuzzer's bytes. The folder
 * is made on first use and removed at exit. The reader's methods all shorten one shared span, so
 * the order of calls decides which bytes each value gets.
 */
#include "support/fuzz_support.h"

#include <unistd.h>

#include <algorithm>

namespace zephlora::fuzzing {

std::filesystem::path scratch_folder() {
  // Never destroyed, so the clean-up at exit still finds it.
  static const std::filesystem::path* const folder = [] {
    std::error_code error;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    auto* made = new std::filesystem::path(base / ("zephlora-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*made);
    // The handler can capture nothing, so it asks scratch_folder() for the path, which is set by
    // the time the process exits.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratch_folder(), ignored);
    });
    return made;
  }();
  return *folder;
}

void empty_folder(const std::filesystem::path& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // Owner rights come first, so that a folder left without them can still be listed and deleted.
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 error);
    std::filesystem::remove_all(entry.path(), error);
  }
}

std::string encode_base64(std::span<const std::uint8_t> bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t at = 0;
  for (; at + 3 <= bytes.size(); at += 3) {
    const unsigned value = bytes[at] << 16 | bytes[at + 1] << 8 | bytes[at + 2];
    text += {alphabet[value >> 18], alphabet[value >> 12 & 63], alphabet[value >> 6 & 63], alphabet[value & 63]};
  }
  // A single byte 0x4D becomes 0x4D0000, whose top two groups of six bits are 19 and 16, giving
  // "TQ==".
  if (bytes.size() - at == 1) {
    const unsigned value = bytes[at] << 16;
    text += {alphabet[value >> 18], alphabet[value >> 12 & 63], '=', '='};
  } else if (bytes.size() - at == 2) {
    const unsigned value = bytes[at] << 16 | bytes[at + 1] << 8;
    text += {alphabet[value >> 18], alphabet[value >> 12 & 63], alphabet[value >> 6 & 63], '='};
  }
  return text;
}

std::uint8_t InputReader::byte() {
  if (bytes_.empty()) return 0;
  const std::uint8_t value = bytes_.front();
  bytes_ = bytes_.subspan(1);
  return value;
}

std::uint16_t InputReader::u16() {
  const std::uint16_t low = byte();
  // The low byte comes first: 0x34 0x12 gives 0x1234, and a lone last byte 0x34 gives 0x0034.
  return static_cast<std::uint16_t>(low | (byte() << 8));
}

std::string_view InputReader::take(std::size_t count) {
  count = std::min(count, bytes_.size());
  std::string_view taken(reinterpret_cast<const char*>(bytes_.data()), count);
  bytes_ = bytes_.subspan(count);
  return taken;
}

}  // namespace zephlora::fuzzing
