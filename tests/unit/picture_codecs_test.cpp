// The picture codecs: JPEG and PNG decoding of outside bytes, the size limit checked before decoding, and
// the PNG encoder of the portraits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "artwork/portrait_image.h"
#include "artwork/test_pictures.h"
#include "main/jpeg_codec.h"
#include "main/png_codec.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// A seed of the fuzz corpus: the pictures that once made the decoder write or read out of bounds.
std::string reproducer(const std::string& name) {
  return testing::read_file(std::filesystem::path(TEST_SOURCE_DIR) / "fuzz/corpus/portrait_picture" / name);
}

void put_u16_big_endian(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value >> 8);
  bytes[at + 1] = static_cast<char>(value & 0xFF);
}

/// A real JPEG whose frame header claims 65,000 x 65,000 pixels.
std::string jpeg_declaring_huge_size() {
  std::string jpeg = testing::make_jpeg(16, 16);
  const std::size_t frame = jpeg.find("\xFF\xC0");
  EXPECT_NE(frame, std::string::npos);
  put_u16_big_endian(jpeg, frame + 5, 65000);
  put_u16_big_endian(jpeg, frame + 7, 65000);
  return jpeg;
}

/// A PNG whose header claims 100,000 x 100,000 pixels, followed by a few bytes of image data.
std::string png_declaring_huge_size() {
  std::string png = testing::make_png(1, 1, 3);
  // IHDR data starts after the signature (8), the chunk length (4) and the chunk type (4).
  for (int at : {16, 20}) {
    png[at] = 0;
    png[at + 1] = 0x01;
    png[at + 2] = static_cast<char>(0x86);
    png[at + 3] = static_cast<char>(0xA0);  // 100,000
  }
  // The chunk's CRC-32 must still match, or the reader fails on that first.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (int at = 12; at < 29; ++at) {
    crc ^= static_cast<std::uint8_t>(png[at]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  crc ^= 0xFFFFFFFFu;
  for (int shift = 0; shift < 4; ++shift) png[29 + shift] = static_cast<char>(crc >> (24 - 8 * shift));
  return png;
}

TEST(PictureCodecs, RefuseCraftedAndOversizedPicturesWithATextAndNoMemoryFault) {
  struct Case {
    std::string description;
    std::string bytes;
    std::string text_start;  // of the portrait step's failure
  };
  const std::vector<Case> cases = {
      {"JPEG with a bad Huffman table", reproducer("bad-huffman-table.jpg"), "Format error decoding image: "},
      {"16-bit PNM", reproducer("sixteen-bit.pnm"),
       "Format error decoding image: The image format could not be determined"},
      {"JPEG declaring 65000 x 65000", jpeg_declaring_huge_size(),
       "Format error decoding image: the picture declares 65000 x 65000 pixels, more than the limit of 67108864"},
      {"PNG declaring 100000 x 100000", png_declaring_huge_size(),
       "Format error decoding image: the picture declares 100000 x 100000 pixels, more than the limit of 67108864"},
      {"truncated JPEG", testing::make_jpeg(64, 64).substr(0, 400), "Format error decoding image: "},
      {"truncated PNG", testing::make_png(64, 64).substr(0, 100), "Format error decoding image: "},
      {"nothing", "", "Format error decoding image: The image format could not be determined"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    auto picture = decode_picture(bytes_of(test.bytes));
    ASSERT_FALSE(picture.ok());
    EXPECT_TRUE(picture.error().starts_with(test.text_start)) << picture.error();
    EXPECT_GT(picture.error().size(), std::string("Format error decoding image: ").size());
  }
}

TEST(PictureCodecs, JpegWithStrayBytesBeforeAMarkerStillDecodes) {
  // Such pictures are common and every viewer shows them; libjpeg only warns about them.
  std::string jpeg = testing::make_jpeg(16, 16);
  ASSERT_TRUE(jpeg.ends_with("\xFF\xD9"));
  jpeg.insert(jpeg.size() - 2, std::string(3, '\0'));
  auto picture = decode_picture(bytes_of(jpeg));
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(picture->width, 16u);
}

TEST(PictureCodecs, JpegDecodesInItsOwnLayoutOrAsRgba) {
  const std::string jpeg = testing::make_jpeg(21, 13);
  auto native = decode_jpeg(bytes_of(jpeg), JpegLayout::Native);
  ASSERT_TRUE(native.ok()) << native.error();
  EXPECT_EQ(native->width, 21u);
  EXPECT_EQ(native->height, 13u);
  EXPECT_EQ(native->channels, 3u);
  EXPECT_EQ(native->pixels.size(), 21u * 13u * 3u);

  auto rgba = decode_jpeg(bytes_of(jpeg), JpegLayout::Rgba);
  ASSERT_TRUE(rgba.ok()) << rgba.error();
  ASSERT_EQ(rgba->pixels.size(), 21u * 13u * 4u);
  for (std::size_t pixel = 0; pixel < 21u * 13u; ++pixel) {
    ASSERT_EQ(rgba->pixels[pixel * 4 + 3], 255);
    ASSERT_EQ(rgba->pixels[pixel * 4], native->pixels[pixel * 3]);
  }
}

TEST(PictureCodecs, PngRoundTripKeepsEveryLayoutAndPixel) {
  for (std::uint32_t channels = 1; channels <= 4; ++channels) {
    SCOPED_TRACE(channels);
    Picture picture{7, 5, channels, {}};
    for (std::size_t at = 0; at < 7u * 5u * channels; ++at)
      picture.pixels.push_back(static_cast<std::uint8_t>(at * 37));
    auto encoded = encode_png(picture.view());
    ASSERT_TRUE(encoded.ok()) << encoded.error();
    ASSERT_TRUE(looks_like_png(*encoded));
    auto decoded = decode_png(*encoded);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded->width, 7u);
    EXPECT_EQ(decoded->height, 5u);
    EXPECT_EQ(decoded->channels, channels);
    EXPECT_EQ(decoded->pixels, picture.pixels);
  }
}

TEST(PictureCodecs, PaletteAndTransparencyBecomeRgbOrRgba) {
  // A PNG written by hand: 2 x 1, palette of red and blue, blue fully transparent (tRNS).
  const std::string png =
      testing::read_file(std::filesystem::path(TEST_SOURCE_DIR) / "tests/fixtures/pictures/palette-transparent.png");
  auto decoded = decode_png(bytes_of(png));
  ASSERT_TRUE(decoded.ok()) << decoded.error();
  EXPECT_EQ(decoded->channels, 4u);
  EXPECT_EQ(decoded->pixels, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 0}));
}

}  // namespace
}  // namespace zephlora
