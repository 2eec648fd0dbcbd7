#pragma once
// Strict Base64 (standard alphabet, canonical "=" padding, no blanks, zero unused bits).
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zephlora {

/// Decodes `text`, or fails with "Invalid symbol {byte}, offset {offset}.", "Invalid input length: {count}",
/// "Invalid last symbol {byte}, offset {offset}." or "Invalid padding".
Result<std::vector<std::uint8_t>> decode_base64(std::string_view text);

}  // namespace zephlora
