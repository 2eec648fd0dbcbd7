/*
 * Turns raw pixels into picture files held in strings, and reads such files back into sizes or
 * pixels. The simple makers draw their own gradient, while the others encode the pixels the caller
 * passes. Output from stb and libpng arrives through callbacks that append to a local string, and
 * the ink JPEG is filled row by row through a lambda given to compress_jpeg.
 */
#include "test_pictures.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <vector>

#include "../support/jpeg_writer.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace zephlora::testing {

// Each sample follows from its position alone, so a test can work out what to expect: x 10, y 20,
// channel 2 gives 30 + 100 + 120 = 250, and x 12 gives 256, which the mask wraps to 0.
std::vector<std::uint8_t> gradient(std::uint32_t width, std::uint32_t height, int channels) {
  std::vector<std::uint8_t> pixels(std::size_t{width} * height * channels);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      for (int channel = 0; channel < channels; ++channel) {
        pixels[(std::size_t{y} * width + x) * channels + channel] =
            static_cast<std::uint8_t>((x * 3 + y * 5 + channel * 60) & 0xFF);
      }
    }
  }
  return pixels;
}

namespace {

// Callback for stb's writers, with the output string as context. It appends rather than assigns
// because a writer may deliver one file in several pieces.
void append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string make_png(std::uint32_t width, std::uint32_t height, int channels) {
  std::string bytes;
  auto pixels = gradient(width, height, channels);
  stbi_write_png_to_func(append, &bytes, static_cast<int>(width), static_cast<int>(height), channels, pixels.data(),
                         static_cast<int>(width) * channels);
  return bytes;
}

std::string encode_png_with_stb(std::uint32_t width, std::uint32_t height, int channels,
                                const std::vector<std::uint8_t>& pixels) {
  std::string bytes;
  stbi_write_png_to_func(append, &bytes, static_cast<int>(width), static_cast<int>(height), channels, pixels.data(),
                         static_cast<int>(width) * channels);
  return bytes;
}

std::string make_jpeg(std::uint32_t width, std::uint32_t height) {
  std::string bytes;
  auto pixels = gradient(width, height, 3);
  // Quality 90 is lossy, so decoded pixels come close to the gradient but need not equal it.
  stbi_write_jpg_to_func(append, &bytes, static_cast<int>(width), static_cast<int>(height), 3, pixels.data(), 90);
  return bytes;
}

std::string make_interlaced_png(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& pixels) {
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);  // libpng aborts on an error: the inputs here are always valid
  png_set_write_fn(
      png, &bytes,
      [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Adam7 goes over the picture in seven passes, so libpng needs pointers to all rows at once. The
  // const_cast only satisfies its signature.
  std::vector<png_bytep> rows;
  for (std::uint32_t y = 0; y < height; ++y) rows.push_back(const_cast<png_bytep>(pixels.data()) + y * width * 3);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

std::string make_ink_jpeg(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& inks,
                          InkJpeg kind) {
  const auto configure = [kind](jpeg_compress_struct& info) {
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_set_colorspace(&info, kind == InkJpeg::Ycck ? JCS_YCCK : JCS_CMYK);
    // Has to follow jpeg_set_colorspace, which turns the Adobe marker on for both CMYK and YCCK;
    // set earlier, Plain would still get one.
    info.write_Adobe_marker = kind != InkJpeg::Plain;
  };
  const std::size_t row_bytes = std::size_t{width} * 4;
  const auto fill_row = [&](std::uint32_t y, JSAMPLE* row) {
    for (std::size_t at = 0; at < row_bytes; ++at) {
      const std::uint8_t ink = inks[std::size_t{y} * row_bytes + at];
      // Callers always give 255 for full ink. The marked kinds store the inverse, so ink 40
      // becomes 215 and full ink becomes 0.
      row[at] = kind == InkJpeg::Plain ? ink : static_cast<std::uint8_t>(255 - ink);
    }
  };
  return compress_jpeg(width, height, 4, JCS_CMYK, configure, fill_row);
}

PictureInfo picture_info(const std::string& bytes) {
  PictureInfo info;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &info.width, &info.height, &info.channels)) {
    // A fresh value, so nothing stb wrote into info before failing reaches the caller.
    return {};
  }
  // The letters follow the first signature byte. The size test comes first because compare throws
  // when its start lies past the end.
  info.is_png = bytes.size() >= 8 && bytes.compare(1, 3, "PNG") == 0;
  return info;
}

std::vector<std::uint8_t> decode_pixels(const std::string& bytes) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // The final 0 asks stb to keep the file's own channel count instead of converting.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 0);
  if (pixels == nullptr) return {};
  // Copied out before the free, as stb owns the buffer. Data that does not decode has already
  // returned an empty vector.
  std::vector<std::uint8_t> result(pixels, pixels + std::size_t(width) * height * channels);
  stbi_image_free(pixels);
  return result;
}

}  // namespace zephlora::testing
