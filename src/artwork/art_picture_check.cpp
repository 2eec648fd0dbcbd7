#include "artwork/art_picture_check.h"

#include "pictures/jpeg_codec.h"
#include "pictures/picture_header.h"

namespace zephlora {

std::optional<PictureShape> picture_shape(std::span<const std::uint8_t> bytes) {
  const auto size = declared_picture_size(bytes);
  if (!size || size->width == 0 || size->height == 0) return std::nullopt;
  return PictureShape{size->width, size->height, looks_like_jpeg(bytes) ? jpeg_scan_count(bytes) : 1};
}

std::optional<std::string> picture_refusal(const std::optional<PictureShape>& shape, std::uint64_t pixel_limit,
                                           std::string_view kind) {
  if (!shape) return "it is not a PNG or JPEG picture whose size can be read";
  if (shape->pixels() > pixel_limit) {
    return "it declares " + std::to_string(shape->width) + " x " + std::to_string(shape->height) +
           " pixels, more than the " + std::to_string(pixel_limit) + " pixels that " + std::string(kind) + " may have";
  }
  if (shape->scans > picture_scan_limit) {
    return "it has " + std::to_string(shape->scans) + " scans, more than the " + std::to_string(picture_scan_limit) +
           " that " + std::string(kind) + " may have";
  }
  return std::nullopt;
}

}  // namespace zephlora
