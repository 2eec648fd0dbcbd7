#include "artwork/art_picture_check.h"

#include "pictures/picture_formats.h"

namespace zephlora {

std::optional<PictureShape> picture_shape(std::span<const std::uint8_t> bytes) {
  const PictureFormat* format = picture_format_of_content(bytes);
  if (format == nullptr) return std::nullopt;
  const auto size = format->declared_size(bytes);
  if (!size || size->width == 0 || size->height == 0) return std::nullopt;
  return PictureShape{size->width, size->height, format->scan_count(bytes), size->animated};
}

std::optional<std::string> picture_refusal(const std::optional<PictureShape>& shape, std::uint64_t pixel_limit,
                                           std::string_view kind) {
  if (!shape) return "it is not a PNG or JPEG picture whose size can be read";
  if (shape->pixels() > pixel_limit) {
    return "it declares " + std::to_string(shape->width) + " x " + std::to_string(shape->height) +
           " pixels, more than the " + std::to_string(pixel_limit) + " pixels that " + std::string(kind) + " may have";
  }
  if (shape->animated) return "it is an animated PNG, and " + std::string(kind) + " is one still picture";
  if (shape->scans > picture_scan_limit) {
    return "it has " + std::to_string(shape->scans) + " scans, more than the " + std::to_string(picture_scan_limit) +
           " that " + std::string(kind) + " may have";
  }
  return std::nullopt;
}

namespace {

/// How much of an entry is read before its header is looked at, and how much more each time a picture's
/// header reaches past what has been read.
constexpr std::uint64_t header_read_start = 64 * 1024;
constexpr std::uint64_t header_read_growth = 4;

/// Reads the start of the entry until its picture header can be read (or the entry is whole); why the
/// picture is refused, or none.
std::optional<std::string> check_header(ZipEntry& entry, std::vector<std::uint8_t>& bytes, std::uint64_t pixel_limit,
                                        std::string_view kind) {
  for (std::uint64_t wanted = header_read_start;; wanted *= header_read_growth) {
    if (Status read = entry.read_start(bytes, wanted); !read) return "it cannot be read: " + read.error();
    const auto shape = picture_shape(bytes);
    const bool whole = bytes.size() >= entry.declared_size();
    // Only a picture's signature is worth reading on for: other bytes are refused at their start.
    const bool signed_picture = picture_format_of_content(bytes) != nullptr;
    if (shape || whole || !signed_picture) return picture_refusal(shape, pixel_limit, kind);
  }
}

}  // namespace

Status read_checked_picture(ZipEntry& entry, std::vector<std::uint8_t>& bytes, std::uint64_t pixel_limit,
                            std::string_view kind) {
  if (auto refusal = check_header(entry, bytes, pixel_limit, kind)) return Failure{*refusal};
  if (Status rest = entry.read_rest(bytes); !rest) return Failure{"it cannot be read: " + rest.error()};
  if (auto refusal = picture_refusal(picture_shape(bytes), pixel_limit, kind)) return Failure{*refusal};
  return success();
}

}  // namespace zephlora
