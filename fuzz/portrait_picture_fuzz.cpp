// The portrait step's picture work on an archive entry: decode (PNG or JPEG, found from the content), cut
// the face square, resize it to 138 x 138 and encode it as PNG. A picture either decodes within the size
// limit and makes a portrait that reads back as 138 x 138 in the source's layout, or fails with a text.
#include <cstdint>

#include "artwork/portrait_image.h"
#include "artwork/portrait_square.h"
#include "pictures/png_codec.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephlora;
  using fuzzing::require;
  auto picture = decode_picture({data, size});
  if (!picture) {
    require(picture.error().starts_with("Format error decoding image: "), "a failure has the decoder's text");
    return 0;
  }
  require(picture->channels >= 1 && picture->channels <= 4, "one to four channels");
  require(std::uint64_t{picture->width} * picture->height <= picture_pixel_limit, "within the limit");
  require(picture->pixels.size() == std::size_t{picture->width} * picture->height * picture->channels,
          "every pixel is there");

  const PortraitSquare square = portrait_square(picture->width, picture->height, 36, 16);
  const Picture portrait = resize_square(crop_square(picture->view(), square).view(), portrait_side);
  auto encoded = encode_png(portrait.view());
  require(encoded.ok(), "a portrait encodes");
  auto read_back = decode_png(*encoded);
  require(read_back.ok(), "the encoded portrait decodes");
  require(read_back->width == portrait_side && read_back->height == portrait_side, "138 x 138");
  require(read_back->channels == picture->channels, "in the source's layout");
  require(read_back->pixels == portrait.pixels, "with the same pixels");
  return 0;
}
