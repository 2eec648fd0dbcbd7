#include "test_pictures.h"

#include <vector>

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

namespace {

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

std::string encode_png(std::uint32_t width, std::uint32_t height, int channels,
                       const std::vector<std::uint8_t>& pixels) {
  std::string bytes;
  stbi_write_png_to_func(append, &bytes, static_cast<int>(width), static_cast<int>(height), channels, pixels.data(),
                         static_cast<int>(width) * channels);
  return bytes;
}

std::string make_jpeg(std::uint32_t width, std::uint32_t height) {
  std::string bytes;
  auto pixels = gradient(width, height, 3);
  stbi_write_jpg_to_func(append, &bytes, static_cast<int>(width), static_cast<int>(height), 3, pixels.data(), 90);
  return bytes;
}

PictureInfo picture_info(const std::string& bytes) {
  PictureInfo info;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  if (!stbi_info_from_memory(data, static_cast<int>(bytes.size()), &info.width, &info.height, &info.channels)) {
    return {};
  }
  info.is_png = bytes.size() >= 8 && bytes.compare(1, 3, "PNG") == 0;
  return info;
}

std::vector<std::uint8_t> decode_pixels(const std::string& bytes) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 0);
  if (pixels == nullptr) return {};
  std::vector<std::uint8_t> result(pixels, pixels + std::size_t(width) * height * channels);
  stbi_image_free(pixels);
  return result;
}

}  // namespace zephlora::testing
