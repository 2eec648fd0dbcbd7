// stb_image is compiled here with static linkage, so other parts of the program may carry their own copy.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "main/picture_decode.h"

#include <climits>
#include <cstring>
#include <string>

namespace zephlora {

// On success the caller gets its own copy of the pixels, and the stb_image buffer is released
// before returning.
Result<RgbaImage> decode_picture_rgba(std::span<const std::uint8_t> bytes) {
  // stb_image takes the length as an int, so a larger span is refused before the cast below could
  // change its value.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Failure{"The image is too large to decode"};
  const auto length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // Probing the header first gives unrecognised content its own message, apart from a recognised
  // picture that fails to decode.
  if (length == 0 || !stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    return Failure{"The image format could not be determined"};
  }
  // The final 4 requests RGBA output whatever the file holds; `channels` still receives the file's
  // own count.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
  if (pixels == nullptr) {
    const char* reason = stbi_failure_reason();
    return Failure{std::string("Format error decoding image: ") + (reason ? reason : "unknown fault")};
  }
  RgbaImage image;
  image.width = static_cast<std::uint32_t>(width);
  image.height = static_cast<std::uint32_t>(height);
  // Each factor is widened first, so the product is formed in size_t: 640 x 480 x 4 gives 1228800
  // bytes.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  image.pixels.assign(pixels, pixels + size);
  stbi_image_free(pixels);
  return image;
}

}  // namespace zephlora
