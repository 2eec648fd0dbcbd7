#pragma once
// Decoded pictures: 8-bit samples, rows without padding, 1 (grey), 2 (grey, alpha), 3 (RGB) or 4 (RGBA)
// channels; and the size limit that every decoder checks before it allocates the pixels.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zephlora {

struct PictureView {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t channels = 0;
  const std::uint8_t* pixels = nullptr;
};

/// A picture that owns its pixels.
struct Picture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t channels = 0;
  std::vector<std::uint8_t> pixels;

  PictureView view() const { return {width, height, channels, pixels.data()}; }
};

/// The width and height a picture's header declares.
struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  /// A PNG that announces an animation (an acTL chunk before its image data): the web view plays its
  /// frames, over and over, where a still decoder shows one picture of the header's size.
  bool animated = false;
};

/// The most pixels a picture may declare (64 megapixels: 256 MiB as RGBA). The page's export of both
/// decks is 1664 pixels wide, so this leaves it about 40,000 pixels of height.
inline constexpr std::uint64_t picture_pixel_limit = 64ull * 1024 * 1024;

/// Fails, before any pixel is decoded, for a declared size above the limit or of no pixels at all.
Status check_picture_size(std::uint64_t width, std::uint64_t height);

/// The display text of a decoder's failure: "Format error decoding image: " and the decoder's own words.
std::string picture_decode_error_text(std::string_view codec_text);

/// The text for bytes that are neither of the formats a caller accepts.
inline constexpr std::string_view unknown_picture_format_text = "The image format could not be determined";

}  // namespace zephlora
