#pragma once
// PNG decoding and encoding with libpng, from and to memory, with the picture size checked before
// decoding. The decoder reads only the chunks that make the pixels and skips every other one (text, colour
// profiles, unknown chunks) unread, so a PNG costs memory in proportion to its pixels and time in proportion
// to its bytes, whatever its chunks declare.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/result.h"
#include "pictures/picture.h"

namespace zephlora {

/// Whether the bytes begin with the PNG signature.
bool looks_like_png(std::span<const std::uint8_t> bytes);

/// Decodes a PNG into 8-bit samples in its own layout (a palette becomes RGB, transparency an alpha
/// channel), or fails with the decoder's text (without the "Format error" prefix). 16-bit samples are
/// scaled to 8 bits as the sRGB values they are (0x8080 becomes 128); a gAMA chunk that gives another
/// encoding is honoured.
Result<Picture> decode_png(std::span<const std::uint8_t> bytes);

/// The size in a PNG's header, read without decoding a pixel (every chunk before the image data but the
/// header, the palette and an animation control read for its checksum and skipped), and whether an
/// animation control comes before the image data; none when the header cannot be read.
std::optional<PictureSize> png_declared_size(std::span<const std::uint8_t> bytes);

/// Encodes 8-bit pixels of 1 to 4 channels as PNG, or fails with the encoder's text.
Result<std::vector<std::uint8_t>> encode_png(const PictureView& picture);

}  // namespace zephlora
