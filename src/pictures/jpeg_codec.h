#pragma once
// JPEG decoding with libjpeg-turbo, from memory, with the picture size checked before decoding. Pictures of
// printers' inks (CMYK, YCCK) come back as RGB.
#include <cstdint>
#include <optional>
#include <span>

#include "base/result.h"
#include "pictures/picture.h"

namespace zephlora {

/// A JPEG of several scans (a progressive one, or one scan per component) goes over its coefficient
/// blocks once per scan before the first pixel comes out, and a scan of nothing but end-of-band runs costs
/// about as much as one with data: 500 near-empty scans over 8192 x 8192 pixels cost more CPU time than
/// any normal picture of that size. The work is therefore bounded by the picture's own size: all its
/// scans together may cover its blocks this many times over. As the bound scales with the picture, a
/// large picture is refused sooner than a normal one of its size decodes, and a small one with many
/// scans, cheap anyway, is judged alike. libjpeg's own progression covers a picture 4.7 (three components
/// at full size) to 6 times (grey), other encoders' scripts about as often; 20 is far beyond them.
inline constexpr std::uint64_t jpeg_scan_pass_limit = 20;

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

/// The scans of a JPEG up to its end marker, counted by walking its markers and the coded data between
/// them, without decoding: the time in proportion to the bytes.
std::uint64_t jpeg_scan_count(std::span<const std::uint8_t> bytes);

/// The size in a JPEG's frame header, read without decoding a pixel (the markers up to the first scan); none
/// when the header cannot be read.
std::optional<PictureSize> jpeg_declared_size(std::span<const std::uint8_t> bytes);

}  // namespace zephlora
