/*
 * Checks a declared width and height against the pixel limit and words decoder failures for
 * display.
 */
#include "pictures/picture.h"

namespace zephlora {

Status check_picture_size(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0) return Failure{"the picture declares no pixels"};
  // Dividing avoids a product that could overflow: at height 8192 the widest accepted is 67108864
  // / 8192 = 8192.
  if (width > picture_pixel_limit / height) {
    return Failure{"the picture declares " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels, more than the limit of " + std::to_string(picture_pixel_limit)};
  }
  return success();
}

std::string picture_decode_error_text(std::string_view codec_text) {
  return "Format error decoding image: " + std::string(codec_text);
}

}  // namespace zephlora
