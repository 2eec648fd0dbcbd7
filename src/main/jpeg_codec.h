#pragma once
// JPEG decoding with libjpeg-turbo, from memory, with the picture size checked before decoding.
#include <cstdint>
#include <span>

#include "main/picture.h"
#include "main/result.h"

namespace zephlora {

enum class JpegLayout {
  Native,  // grey pictures as 1 channel, colour ones as 3 (RGB)
  Rgba,    // always 4 channels, alpha 255
};

/// Whether the bytes begin like a JPEG (the start-of-image marker).
bool looks_like_jpeg(std::span<const std::uint8_t> bytes);

/// Decodes a JPEG, or fails with the decoder's text (without the "Format error" prefix). A picture
/// whose data is damaged fails too, rather than coming back partly grey.
Result<Picture> decode_jpeg(std::span<const std::uint8_t> bytes, JpegLayout layout);

}  // namespace zephlora
