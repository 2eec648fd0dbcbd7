#pragma once
// What the fuzz targets share: a property check that stops the run, a scratch folder in memory, and a
// reader that takes structured values from the fuzzer's bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace zephlora::fuzzing {

/// Stops the run (libFuzzer then saves the input) when a property does not hold.
inline void require(bool holds, std::string_view property) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %.*s\n", static_cast<int>(property.size()), property.data());
  std::abort();
}

/// A folder of this process for the targets that write files, emptied by the caller: in /dev/shm when
/// there is one, so that flushing files costs nothing.
std::filesystem::path scratch_folder();

/// Empties a folder, keeping the folder itself.
void empty_folder(const std::filesystem::path& folder);

/// Standard Base64 with "=" padding.
std::string encode_base64(std::span<const std::uint8_t> bytes);

/// Takes values from the front of the fuzzer's bytes; past the end every value is 0 or empty.
class InputReader {
 public:
  explicit InputReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool empty() const { return bytes_.empty(); }
  std::uint8_t byte();
  std::uint16_t u16();
  /// Up to `count` bytes (fewer at the end).
  std::string_view take(std::size_t count);
  std::string_view rest() { return take(bytes_.size()); }

 private:
  std::span<const std::uint8_t> bytes_;
};

}  // namespace zephlora::fuzzing
