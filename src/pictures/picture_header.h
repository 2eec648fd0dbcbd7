#pragma once
// The size that a PNG or JPEG declares in its header, read with libpng or libjpeg without decoding a pixel:
// what showing the picture will cost, known before the picture is kept.
#include <cstdint>
#include <optional>
#include <span>

#include "pictures/picture.h"

namespace zephlora {

/// The width and height in the header of a PNG or JPEG, the format found from the content. None for
/// bytes of another format, and for a header that the decoder cannot read (a picture that no viewer built
/// on the same decoders shows either).
std::optional<PictureSize> declared_picture_size(std::span<const std::uint8_t> bytes);

}  // namespace zephlora
