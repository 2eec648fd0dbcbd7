/*
 * Turns picture bytes into pixels, cuts and resamples squares of them, and encodes the result as
 * PNG. The functions share no state: a decoded picture is viewed by the crop, whose own copy of
 * the pixels is viewed by the resize. Failures can come only from decoding and encoding, each put
 * through its own error text.
 */
#include "artwork/portrait_image.h"

#include <cstring>

#include "art_archive/art_errors.h"
#include "pictures/picture_formats.h"
#include "pictures/png_codec.h"

// The resampler is compiled into this file only, with its functions kept local to it. It works on
// pixels already decoded and sizes fixed by the caller, never on outside bytes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
#pragma GCC diagnostic pop

namespace zephlora {

Result<Picture> decode_picture(std::span<const std::uint8_t> bytes) {
  const PictureFormat* format = picture_format_of_content(bytes);
  // An unrecognised format becomes a failed decode here, so both kinds of failure take the one
  // path below.
  auto picture =
      format != nullptr ? format->decode(bytes) : Result<Picture>(Failure{std::string(unknown_picture_format_text)});
  if (!picture) return Failure{art_decode_error_to_text(picture.error())};
  return picture;
}

Picture crop_square(const PictureView& picture, const PortraitSquare& square) {
  Picture cut{square.side, square.side, picture.channels, {}};
  const std::size_t row_bytes = std::size_t{square.side} * picture.channels;
  cut.pixels.resize(row_bytes * square.side);
  for (std::uint32_t row = 0; row < square.side; ++row) {
    // Skips the rows above the square, then the pixels to its left. For a picture 480 wide with 3
    // channels and a square at left 154, top 10, row 0 starts at byte (10 * 480 + 154) * 3 =
    // 14862. Nothing is clamped, so a square reaching outside the picture would read past the
    // pixels.
    const std::size_t source = ((std::size_t{square.top} + row) * picture.width + square.left) * picture.channels;
    std::memcpy(cut.pixels.data() + row * row_bytes, picture.pixels + source, row_bytes);
  }
  return cut;
}

Picture resize_square(const PictureView& square, std::uint32_t side) {
  Picture resized{side, side, square.channels, {}};
  resized.pixels.resize(std::size_t{side} * side * square.channels);
  // Alpha is the last channel of a 2- or 4-channel picture (index 1 or 3). Naming it makes the
  // resampler weight colours by it, so transparent pixels do not bleed into the edges.
  const int alpha_channel =
      square.channels == 2 || square.channels == 4 ? static_cast<int>(square.channels) - 1 : STBIR_ALPHA_CHANNEL_NONE;
  // The zero strides mean rows without padding, as crop_square lays them out.
  stbir_resize_uint8_generic(square.pixels, static_cast<int>(square.width), static_cast<int>(square.height), 0,
                             resized.pixels.data(), static_cast<int>(side), static_cast<int>(side), 0,
                             static_cast<int>(square.channels), alpha_channel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

Result<std::vector<std::uint8_t>> encode_portrait_png(const PictureView& picture) {
  auto encoded = encode_png(picture);
  if (!encoded) return Failure{art_save_error_to_text(encoded.error())};
  return encoded;
}

}  // namespace zephlora
