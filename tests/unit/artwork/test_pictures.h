#pragma once
// Real PNG and JPEG pictures for the card-art and codec tests, made with an encoder other than the one under
// test (stb, or libjpeg and libpng's own writers for what stb cannot write), and a look at decoded ones.
#include <cstdint>
#include <string>
#include <vector>

namespace zephlora::testing {

/// A PNG of the given size and channel count (1 to 4) with a gradient, so its bytes depend on its size.
std::string make_png(std::uint32_t width, std::uint32_t height, int channels = 3);

/// A PNG of given pixels (rows without padding), written by stb.
std::string encode_png_with_stb(std::uint32_t width, std::uint32_t height, int channels,
                                const std::vector<std::uint8_t>& pixels);

/// An interlaced (Adam7) RGB PNG of the given pixels, written by libpng.
std::string make_interlaced_png(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& pixels);

/// The gradient that make_png draws.
std::vector<std::uint8_t> gradient(std::uint32_t width, std::uint32_t height, int channels);

/// A JPEG of the given size (RGB).
std::string make_jpeg(std::uint32_t width, std::uint32_t height);

/// How a JPEG of printers' inks stores them.
enum class InkJpeg {
  Adobe,  // CMYK inverted (255 for no ink), with Adobe's APP14 marker, as Photoshop writes them
  Plain,  // CMYK as they are, without the marker
  Ycck,   // inverted and transformed to YCCK, with the marker
};

/// A JPEG of inks, 4 bytes a pixel (cyan, magenta, yellow, black; 255 for full ink), written by libjpeg at
/// quality 100.
std::string make_ink_jpeg(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& inks,
                          InkJpeg kind);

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
