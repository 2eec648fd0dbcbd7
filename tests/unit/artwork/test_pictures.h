#pragma once
// Real PNG and JPEG pictures for the card-art tests, made with an encoder, and a look at decoded ones.
#include <cstdint>
#include <string>
#include <vector>

namespace zephlora::testing {

/// A PNG of the given size and channel count (1 to 4) with a gradient, so its bytes depend on its size.
std::string make_png(std::uint32_t width, std::uint32_t height, int channels = 3);

/// A PNG of given pixels (rows without padding).
std::string encode_png(std::uint32_t width, std::uint32_t height, int channels,
                       const std::vector<std::uint8_t>& pixels);

/// A JPEG of the given size (RGB).
std::string make_jpeg(std::uint32_t width, std::uint32_t height);

struct PictureInfo {
  int width = 0;
  int height = 0;
  int channels = 0;  // as stored in the file: 1 grey, 2 grey+alpha, 3 RGB, 4 RGBA
  bool is_png = false;
};

/// What a picture file holds; width 0 when it is not a picture.
PictureInfo picture_info(const std::string& bytes);

/// The decoded pixels of a picture file in its own channel layout.
std::vector<std::uint8_t> decode_pixels(const std::string& bytes);

}  // namespace zephlora::testing
