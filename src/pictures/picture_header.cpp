/*
 * Finds the format from the content, then leaves reading the header to that format's own size
 * function.
 */
#include "pictures/picture_header.h"

#include "pictures/picture_formats.h"

namespace zephlora {

std::optional<PictureSize> declared_picture_size(std::span<const std::uint8_t> bytes) {
  const PictureFormat* format = picture_format_of_content(bytes);
  if (format == nullptr) return std::nullopt;
  return format->declared_size(bytes);
}

}  // namespace zephlora
