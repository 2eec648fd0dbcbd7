/*
 * A constant table binds each format to its codec functions, extensions and content type. The
 * lookups return a pointer to the first row that matches, by leading bytes or by extension, or
 * nullptr; the table is static, so these pointers stay valid while the program runs.
 */
#include "pictures/picture_formats.h"

#include <algorithm>
#include <array>

#include "base/ascii_case.h"
#include "pictures/jpeg_codec.h"
#include "pictures/png_codec.h"

namespace zephlora {
namespace {

// The table's rows hold only spans of these arrays, so the arrays need static storage too.
constexpr std::array<std::string_view, 1> png_extensions = {"png"};
constexpr std::array<std::string_view, 2> jpeg_extensions = {"jpg", "jpeg"};

// Values follow the field order of PictureFormat. The JPEG decoder is wrapped because it also
// takes a layout.
constexpr std::array<PictureFormat, 2> formats = {{
    {"PNG", looks_like_png, decode_png, png_declared_size,
     [](std::span<const std::uint8_t>) -> std::uint64_t { return 1; }, png_extensions, "image/png"},
    {"JPEG", looks_like_jpeg,
     [](std::span<const std::uint8_t> bytes) { return decode_jpeg(bytes, JpegLayout::Native); }, jpeg_declared_size,
     jpeg_scan_count, jpeg_extensions, "image/jpeg"},
}};

}  // namespace

std::span<const PictureFormat> picture_formats() { return formats; }

const PictureFormat* picture_format_of_content(std::span<const std::uint8_t> bytes) {
  const auto found =
      std::ranges::find_if(formats, [&](const PictureFormat& format) { return format.signed_by(bytes); });
  return found == formats.end() ? nullptr : &*found;
}

// "JPG" finds the JPEG row; ".jpg", with its dot, finds none.
const PictureFormat* picture_format_of_extension(std::string_view extension) {
  const auto found = std::ranges::find_if(formats, [&](const PictureFormat& format) {
    return std::ranges::any_of(format.extensions,
                               [&](std::string_view known) { return equals_ignoring_ascii_case(extension, known); });
  });
  return found == formats.end() ? nullptr : &*found;
}

}  // namespace zephlora
