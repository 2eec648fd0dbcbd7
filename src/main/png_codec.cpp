#include "main/png_codec.h"

#include <png.h>

#include <cstring>
#include <new>

namespace zephlora {
namespace {

constexpr std::uint8_t png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

/// The simplified-API format of 8-bit pixels with the given number of channels.
png_uint_32 format_of_channels(std::uint32_t channels) {
  switch (channels) {
    case 1:
      return PNG_FORMAT_GRAY;
    case 2:
      return PNG_FORMAT_GA;
    case 3:
      return PNG_FORMAT_RGB;
    default:
      return PNG_FORMAT_RGBA;
  }
}

}  // namespace

bool looks_like_png(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= sizeof png_signature && std::memcmp(bytes.data(), png_signature, sizeof png_signature) == 0;
}

Result<Picture> decode_png(std::span<const std::uint8_t> bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // Each call below frees the image's state itself when it fails; finish_read also when it succeeds.
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return Failure{image.message};
  if (Status size = check_picture_size(image.width, image.height); !size) {
    png_image_free(&image);
    return size.failure();
  }
  // 8-bit samples, keeping grey or colour and alpha as the file has them.
  image.format &= PNG_FORMAT_FLAG_COLOR | PNG_FORMAT_FLAG_ALPHA;

  Picture picture;
  picture.width = image.width;
  picture.height = image.height;
  picture.channels = PNG_IMAGE_SAMPLE_CHANNELS(image.format);
  try {
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
  } catch (const std::bad_alloc&) {
    png_image_free(&image);
    return Failure{"not enough memory for the picture"};
  }
  if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) return Failure{image.message};
  return picture;
}

Result<std::vector<std::uint8_t>> encode_png(const PictureView& picture) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.width;
  image.height = picture.height;
  image.format = format_of_channels(picture.channels);
  std::vector<std::uint8_t> encoded(PNG_IMAGE_PNG_SIZE_MAX(image));
  png_alloc_size_t size = encoded.size();
  if (png_image_write_to_memory(&image, encoded.data(), &size, 0, picture.pixels, 0, nullptr) == 0) {
    return Failure{image.message};
  }
  encoded.resize(size);
  return encoded;
}

}  // namespace zephlora
