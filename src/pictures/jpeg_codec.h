#pragma once
// JPEG decoding with libjpeg-turbo, from memory, with the picture size checked before decoding. Pictures of
// printers' inks (CMYK, YCCK) come back as RGB.
#include <cstdint>
#include <optional>
#include <span>

#include "base/result.h"
#include "pictures/picture.h"

namespace zephlora {

enum class JpegLayout {
  Native,  // grey pictures as 1 channel, colour ones (also CMYK and YCCK) as 3 (RGB)
  Rgba,    // always 4 channels, alpha 255
};

/// Whether the bytes begin like a JPEG (the start-of-image marker).
bool looks_like_jpeg(std::span<const std::uint8_t> bytes);

/// Decodes a JPEG, or fails with the decoder's text (without the "Format error" prefix). A picture whose
/// data ends inside a scan fails with "Premature end of JPEG file" rather than coming back partly grey,
/// whatever its coding. Damage that libjpeg only warns about and repairs (stray bytes before a marker, a
/// Huffman-coded picture missing only its end marker, a corrupt stretch of a scan) still decodes, as
/// viewers show such pictures. A picture whose scans would go over it more than a few times (many
/// progressive scans) fails before that work is done.
Result<Picture> decode_jpeg(std::span<const std::uint8_t> bytes, JpegLayout layout);

/// The size in a JPEG's frame header, read without decoding a pixel (the markers up to the first scan); none
/// when the header cannot be read.
std::optional<PictureSize> jpeg_declared_size(std::span<const std::uint8_t> bytes);

}  // namespace zephlora
