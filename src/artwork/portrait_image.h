#pragma once
// The picture work of a portrait: decode a picture from memory, cut out a square, shrink or enlarge it to
// the portrait size and save it as PNG, keeping the channel layout of the decoded source.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "artwork/portrait_square.h"
#include "base/result.h"
#include "pictures/picture.h"

namespace zephlora {

/// The side of every portrait picture, in pixels.
inline constexpr std::uint32_t portrait_side = 138;

/// Decodes a PNG or JPEG (found from the content, not the name) into its own channel layout; any other
/// format, and a picture larger than the limit, fails with the decoder's text.
Result<Picture> decode_picture(std::span<const std::uint8_t> bytes);

/// The pixels of a square that lies inside the picture.
Picture crop_square(const PictureView& picture, const PortraitSquare& square);

/// Resamples a square picture to side x side: each target pixel averages the source area it covers.
Picture resize_square(const PictureView& square, std::uint32_t side);

/// Encodes the picture as PNG, or fails with the encoder's text.
Result<std::vector<std::uint8_t>> encode_portrait_png(const PictureView& picture);

}  // namespace zephlora
