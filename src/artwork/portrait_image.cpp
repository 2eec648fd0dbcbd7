#include "artwork/portrait_image.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "artwork/art_errors.h"
#include "main/write_all.h"

// The codecs are compiled into this file only, with their functions kept local to it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>
#pragma GCC diagnostic pop

namespace zephlora {

void DecodedPicture::Release::operator()(std::uint8_t* pixels) const { stbi_image_free(pixels); }

Result<DecodedPicture> decode_picture(std::span<const std::uint8_t> bytes) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 0);
  if (pixels == nullptr) return Failure{art_decode_error_to_text(stbi_failure_reason())};
  DecodedPicture picture;
  picture.pixels_.reset(pixels);
  picture.view_ = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                   static_cast<std::uint32_t>(channels), pixels};
  return picture;
}

Picture crop_square(const PictureView& picture, const PortraitSquare& square) {
  Picture cut{square.side, square.side, picture.channels, {}};
  const std::size_t row_bytes = std::size_t{square.side} * picture.channels;
  cut.pixels.resize(row_bytes * square.side);
  for (std::uint32_t row = 0; row < square.side; ++row) {
    const std::size_t source =
        ((std::size_t{square.top} + row) * picture.width + square.left) * picture.channels;
    std::memcpy(cut.pixels.data() + row * row_bytes, picture.pixels + source, row_bytes);
  }
  return cut;
}

Picture resize_square(const PictureView& square, std::uint32_t side) {
  Picture resized{side, side, square.channels, {}};
  resized.pixels.resize(std::size_t{side} * side * square.channels);
  const int alpha_channel = square.channels == 2 || square.channels == 4 ? static_cast<int>(square.channels) - 1
                                                                           : STBIR_ALPHA_CHANNEL_NONE;
  stbir_resize_uint8_generic(square.pixels, static_cast<int>(square.width), static_cast<int>(square.height), 0,
                             resized.pixels.data(), static_cast<int>(side), static_cast<int>(side), 0,
                             static_cast<int>(square.channels), alpha_channel, 0, STBIR_EDGE_CLAMP,
                             STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

namespace {

void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Status save_png(const PictureView& picture, const std::filesystem::path& path) {
  std::vector<std::uint8_t> encoded;
  const int row_bytes = static_cast<int>(picture.width * picture.channels);
  if (stbi_write_png_to_func(append_bytes, &encoded, static_cast<int>(picture.width), static_cast<int>(picture.height),
                             static_cast<int>(picture.channels), picture.pixels, row_bytes) == 0) {
    return Failure{art_save_error_to_text("the PNG encoder could not encode the picture")};
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Failure{art_save_error_to_text(art_io_error_to_text(errno, path))};
  int error = write_all(fd, encoded);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return Failure{art_save_error_to_text(art_io_error_to_text(error, path))};
  return success();
}

}  // namespace zephlora
