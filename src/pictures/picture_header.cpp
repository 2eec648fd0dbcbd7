#include "pictures/picture_header.h"

#include "pictures/jpeg_codec.h"
#include "pictures/png_codec.h"

namespace zephlora {

std::optional<PictureSize> declared_picture_size(std::span<const std::uint8_t> bytes) {
  if (looks_like_png(bytes)) return png_declared_size(bytes);
  if (looks_like_jpeg(bytes)) return jpeg_declared_size(bytes);
  return std::nullopt;
}

}  // namespace zephlora
