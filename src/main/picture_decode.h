#pragma once
// Decodes a picture from its bytes (the format is recognised from the content) into 8-bit RGBA.
#include <cstdint>
#include <span>

#include "main/result.h"
#include "main/shell_services.h"

namespace zephlora {

Result<RgbaImage> decode_picture_rgba(std::span<const std::uint8_t> bytes);

}  // namespace zephlora
