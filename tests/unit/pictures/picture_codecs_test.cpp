// The picture codecs: JPEG and PNG decoding of outside bytes, the size limit checked before decoding, and
// the PNG encoder of the portraits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/portrait_image.h"
#include "artwork/test_pictures.h"
#include "base/result.h"
#include "pictures/jpeg_codec.h"
#include "pictures/png_codec.h"
#include "support/jpeg_writer.h"
#include "support/png_chunks.h"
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
  return testing::png_signature() + testing::png_header_chunk(100000, 100000, 8, 2) +
         testing::png_chunk("IDAT", std::string("\x78\x9c\x63\x00\x00", 5)) + testing::png_chunk("IEND", "");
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

/// A figure of this process's /proc/self/status in MiB ("VmRSS", "VmHWM"); nothing when it is not there.
std::optional<double> status_mib(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(std::string(field) + ":")) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  }
  return std::nullopt;
}

/// The most memory this test process has held at once since this was made, beyond what it held
/// then, in MiB. The tests of one run share the process, and some before this one decode large pictures.
class PeakResident {
 public:
  PeakResident() {
    // The high-water mark starts again from the present size.
    const int clear_refs = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    cleared_ = clear_refs >= 0 && ::write(clear_refs, "5", 1) == 1;
    if (clear_refs >= 0) ::close(clear_refs);
    start_ = status_mib("VmRSS");
  }
  /// Fails when the growth cannot be measured here.
  Result<double> growth_mib() const {
    if (!cleared_) return Failure{"the high-water mark could not be reset through /proc/self/clear_refs"};
    const auto peak = status_mib("VmHWM");
    if (!start_ || !peak) return Failure{"/proc/self/status shows no VmRSS or VmHWM"};
    return *peak - *start_;
  }

 private:
  bool cleared_ = false;
  std::optional<double> start_;
};

TEST(PictureCodecs, PngChunksCostWhatTheFileHoldsNotWhatTheyDeclare) {
  // Each of these once cost 2 GiB (a 141-byte file declaring a chunk of 0x7ffffff0 bytes) or, for 1,000
  // text chunks of 7.9 MB inflated, 7.5 GiB and nearly a minute. Now every chunk outside the pixels' own is
  // skipped unread, so a process that decodes them all stays near its normal size of a few MiB.
  struct Case {
    std::string description;
    std::string bytes;
    std::string text;  // empty: the picture decodes
  };
  std::vector<Case> cases;
  for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "iCCP", "eXIf", "vpAg"}) {
    cases.push_back({std::string(type) + " declaring 0x7ffffff0 bytes", testing::png_declaring_chunk(type, 0x7ffffff0),
                     "Format error decoding image: read beyond end of data"});
  }
  cases.push_back({"1,000 zTXt chunks of 7.9 MB inflated", testing::png_with_text_chunks(1000, 7'900'000), ""});
  const PeakResident peak;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    auto picture = decode_picture(bytes_of(test.bytes));
    if (!test.text.empty()) {
      ASSERT_FALSE(picture.ok());
      EXPECT_EQ(picture.error(), test.text);
      continue;
    }
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->pixels, std::vector<std::uint8_t>(64 * 64 * 3, 0x40));
  }
  const auto growth = peak.growth_mib();
  ASSERT_TRUE(growth.ok()) << growth.error();
  EXPECT_LT(*growth, 512.0);
}

TEST(PictureCodecs, PngDataAfterItsLastRowIsNeitherInflatedNorTrusted) {
  // libpng checks the image data to its end after the last row; a few kilobytes of deflated zeros there
  // cost seconds each. The decoder stops at the last row, so a broken chunk after it goes unread.
  struct Case {
    std::uint32_t width;
    std::uint32_t height;
    bool interlaced;
  };
  for (const Case test : {Case{16, 16, false}, Case{16, 16, true}, Case{5, 3, true}, Case{1, 1, true}, Case{9, 1, true},
                          Case{1, 9, true}}) {
    SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height) +
                 (test.interlaced ? ", interlaced" : ""));
    auto picture =
        decode_picture(bytes_of(testing::png_with_broken_data_after_rows(test.width, test.height, test.interlaced)));
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->pixels, std::vector<std::uint8_t>(std::size_t{test.width} * test.height, 0x40));
  }
}

TEST(PictureCodecs, SixteenBitPngSamplesAreTheSrgbValuesTheySay) {
  auto u16 = [](std::initializer_list<std::uint16_t> samples) {
    std::string bytes;
    for (std::uint16_t sample : samples) bytes += {static_cast<char>(sample >> 8), static_cast<char>(sample & 0xFF)};
    return bytes;
  };
  // gAMA 100000: the samples are linear light, which the picture turns into sRGB (0.502 to 186).
  const std::string linear_light = testing::png_chunk("gAMA", std::string("\x00\x01\x86\xA0", 4));
  struct Case {
    std::string description;
    int colour_type;
    std::string sample;
    std::string extra;
    std::vector<std::uint8_t> pixel;
  };
  const std::vector<Case> cases = {
      {"grey", 0, u16({0x8080}), "", {128}},
      {"grey and alpha", 4, u16({0x8080, 0xFFFF}), "", {128, 255}},
      {"RGB", 2, u16({0xFFFF, 0x0000, 0x8080}), "", {255, 0, 128}},
      {"RGBA", 6, u16({0x4040, 0xC0C0, 0x8080, 0x8080}), "", {64, 192, 128, 128}},
      {"grey of linear light", 0, u16({0x8080}), linear_light, {186}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    std::string rows;
    for (int pixel = 0; pixel < 3 * 2; ++pixel) rows += test.sample;
    auto picture = decode_png(bytes_of(testing::png_of_rows(3, 2, 16, test.colour_type, rows, test.extra)));
    ASSERT_TRUE(picture.ok()) << picture.error();
    ASSERT_EQ(picture->channels, test.pixel.size());
    for (std::size_t at = 0; at < picture->pixels.size(); ++at) {
      ASSERT_NEAR(picture->pixels[at], test.pixel[at % test.pixel.size()], 1) << "sample " << at;
    }
  }
}

TEST(PictureCodecs, InterlacedPngComesBackWhole) {
  const auto pixels = testing::gradient(37, 29, 3);
  auto picture = decode_png(bytes_of(testing::make_interlaced_png(37, 29, pixels)));
  ASSERT_TRUE(picture.ok()) << picture.error();
  EXPECT_EQ(picture->channels, 3u);
  EXPECT_EQ(picture->pixels, pixels);
}

TEST(PictureCodecs, CmykAndYcckJpegsDecodeToTheColoursViewersShow) {
  struct Colour {
    std::string name;
    std::vector<std::uint8_t> inks;  // cyan, magenta, yellow, black
    std::vector<std::uint8_t> rgb;
  };
  const std::vector<Colour> colours = {
      {"paper", {0, 0, 0, 0}, {255, 255, 255}},       {"cyan", {255, 0, 0, 0}, {0, 255, 255}},
      {"red", {0, 255, 255, 0}, {255, 0, 0}},         {"half black", {0, 0, 0, 128}, {127, 127, 127}},
      {"half cyan", {128, 0, 0, 0}, {127, 255, 255}}, {"black", {0, 0, 0, 255}, {0, 0, 0}},
  };
  const std::vector<std::pair<std::string, testing::InkJpeg>> kinds = {{"Adobe CMYK", testing::InkJpeg::Adobe},
                                                                       {"plain CMYK", testing::InkJpeg::Plain},
                                                                       {"YCCK", testing::InkJpeg::Ycck}};
  for (const auto& [kind_name, kind] : kinds) {
    for (const auto& colour : colours) {
      SCOPED_TRACE(kind_name + ", " + colour.name);
      std::vector<std::uint8_t> inks;
      for (int pixel = 0; pixel < 16 * 16; ++pixel) inks.insert(inks.end(), colour.inks.begin(), colour.inks.end());
      const std::string jpeg = testing::make_ink_jpeg(16, 16, inks, kind);
      for (JpegLayout layout : {JpegLayout::Native, JpegLayout::Rgba}) {
        auto picture = decode_jpeg(bytes_of(jpeg), layout);
        ASSERT_TRUE(picture.ok()) << picture.error();
        const std::uint32_t channels = layout == JpegLayout::Rgba ? 4 : 3;
        ASSERT_EQ(picture->channels, channels);
        ASSERT_EQ(picture->pixels.size(), 16u * 16u * channels);
        for (std::size_t at = 0; at < picture->pixels.size(); ++at) {
          const std::uint8_t expected = at % channels == 3 ? 255 : colour.rgb[at % channels];
          ASSERT_NEAR(picture->pixels[at], expected, 3) << "sample " << at;
        }
      }
    }
  }
}

/// Where the entropy-coded data of each scan lies: from the end of its SOS header to the next marker that is
/// neither a stuffed 0xFF nor a restart marker.
std::vector<std::pair<std::size_t, std::size_t>> scan_data_ranges(const std::string& jpeg) {
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(jpeg[at]); };
  std::size_t at = 2;
  while (at + 4 <= jpeg.size() && byte(at) == 0xFF && byte(at + 1) != 0xD9) {
    const std::size_t segment_end = at + 2 + (std::size_t{byte(at + 2)} << 8 | byte(at + 3));
    if (byte(at + 1) != 0xDA) {
      at = segment_end;
      continue;
    }
    std::size_t end = segment_end;
    while (end + 1 < jpeg.size() &&
           !(byte(end) == 0xFF && byte(end + 1) != 0 && (byte(end + 1) < 0xD0 || byte(end + 1) > 0xD7))) {
      ++end;
    }
    ranges.emplace_back(segment_end, end);
    at = end;
  }
  return ranges;
}

/// The display text of a decoding failure, through the portrait step and through the picture export.
void expect_jpeg_refused(const std::string& jpeg, const std::string& text) {
  auto portrait = decode_picture(bytes_of(jpeg));
  ASSERT_FALSE(portrait.ok());
  EXPECT_EQ(portrait.error(), "Format error decoding image: " + text);
  auto exported = decode_jpeg(bytes_of(jpeg), JpegLayout::Rgba);
  ASSERT_FALSE(exported.ok());
  EXPECT_EQ(exported.error(), text);
}

testing::JpegShape jpeg_shape(bool progressive, bool arithmetic) {
  testing::JpegShape shape;
  shape.progressive = progressive;
  shape.arithmetic = arithmetic;
  return shape;
}

TEST(PictureCodecs, JpegEndingInsideItsScanDataFailsInsteadOfComingBackGrey) {
  struct Case {
    std::string name;
    std::string jpeg;
    // A Huffman scan reads ahead and tells a cut from a missing end marker; an arithmetic one cannot.
    bool decodes_without_end_marker;
  };
  const std::vector<Case> cases = {
      {"baseline", testing::make_jpeg(64, 64), true},
      {"progressive", reproducer("progressive.jpg"), true},
      {"CMYK", testing::make_ink_jpeg(32, 32, testing::gradient(32, 32, 4), testing::InkJpeg::Adobe), true},
      {"Huffman, sequential", testing::write_jpeg(jpeg_shape(false, false)), true},
      {"Huffman, progressive", testing::write_jpeg(jpeg_shape(true, false)), true},
      {"arithmetic, sequential", testing::write_jpeg(jpeg_shape(false, true)), false},
      {"arithmetic, progressive", testing::write_jpeg(jpeg_shape(true, true)), false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::string& jpeg = test.jpeg;
    const auto scans = scan_data_ranges(jpeg);
    ASSERT_FALSE(scans.empty());
    for (const auto& [begin, end] : scans) {
      if (end - begin < 4) continue;  // too short to cut inside
      for (std::size_t cut : {begin + 1, (begin + end) / 2, end - 1}) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of a scan at " + std::to_string(begin) + "-" +
                     std::to_string(end));
        expect_jpeg_refused(jpeg.substr(0, cut), "Premature end of JPEG file");
      }
    }
    auto complete = decode_picture(bytes_of(jpeg));
    ASSERT_TRUE(complete.ok()) << complete.error();
    // Without only its end marker a Huffman picture is whole, and shows as in any viewer; an arithmetic one
    // cannot be told from one cut inside its last scan.
    ASSERT_TRUE(jpeg.ends_with("\xFF\xD9"));
    const std::string without_end_marker = jpeg.substr(0, jpeg.size() - 2);
    if (!test.decodes_without_end_marker) {
      expect_jpeg_refused(without_end_marker, "Premature end of JPEG file");
      continue;
    }
    auto whole = decode_picture(bytes_of(without_end_marker));
    ASSERT_TRUE(whole.ok()) << whole.error();
    EXPECT_EQ(whole->pixels, complete->pixels);
  }
}

TEST(PictureCodecs, JpegWithOneDamagedScanStillDecodes) {
  // A stretch missing from the middle of the first scan of one colour: libjpeg meets the next scan's
  // marker early, warns and reads the rest of that scan as zeros, and the scans of the other components
  // are whole. A Huffman picture that also lacks its end marker decodes just the same: the scan that ran
  // short is not the one in which the file ends. In an arithmetic one the end is inside the last scan.
  struct Case {
    std::string name;
    bool arithmetic;
    bool with_end_marker;
    bool decodes;
  };
  const std::vector<Case> cases = {
      {"Huffman", false, true, true},
      {"Huffman without its end marker", false, false, true},
      {"arithmetic", true, true, true},
      {"arithmetic without its end marker", true, false, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    std::string jpeg = testing::write_jpeg(jpeg_shape(true, test.arithmetic));
    const auto scans = scan_data_ranges(jpeg);
    ASSERT_EQ(scans.size(), 10u);
    const auto [begin, end] = scans[2];
    ASSERT_GT(end - begin, 20u);
    jpeg.erase(begin + (end - begin) / 3, (end - begin) / 3);
    auto damaged = decode_picture(bytes_of(jpeg));
    ASSERT_TRUE(damaged.ok()) << damaged.error();
    EXPECT_EQ(damaged->width, 64u);
    EXPECT_EQ(damaged->height, 48u);
    if (test.with_end_marker) continue;
    jpeg.resize(jpeg.size() - 2);
    if (!test.decodes) {
      expect_jpeg_refused(jpeg, "Premature end of JPEG file");
      continue;
    }
    auto without_end_marker = decode_picture(bytes_of(jpeg));
    ASSERT_TRUE(without_end_marker.ok()) << without_end_marker.error();
    EXPECT_EQ(without_end_marker->pixels, damaged->pixels);
  }
}

constexpr int jpeg_pass_limit = 20;
const std::string too_many_passes_text = "the picture's scans would go over it more than 20 times";

/// A grey progressive picture by a script that libjpeg itself accepts: the DC, then every AC coefficient
/// in a scan of its own, each refined bit by bit from the seventh. 442 scans.
std::string jpeg_of_one_coefficient_scans() {
  testing::JpegShape shape;
  shape.components = 1;
  shape.scans.push_back({1, {0}, 0, 0, 0, 0});
  for (int coefficient = 1; coefficient < 64; ++coefficient) {
    shape.scans.push_back({1, {0}, coefficient, coefficient, 0, 6});
    for (int bit = 6; bit > 0; --bit) shape.scans.push_back({1, {0}, coefficient, coefficient, bit, bit - 1});
  }
  return testing::write_jpeg(shape);
}

TEST(PictureCodecs, JpegWhoseScansGoOverItTooOftenIsRefused) {
  // Each of these once decoded, at the cost of all its scans: 500 near-empty scans over 8192 x 8192
  // pixels took 20 to 28 s. The bound is relative to the picture, so small ones show it as well.
  using testing::RepeatedScan;
  struct Case {
    std::string name;
    std::string jpeg;
    bool decodes;
  };
  const std::vector<Case> cases = {
      {"one AC scan 400 times", testing::jpeg_with_repeated_scan(64, 64, 400, RepeatedScan::First), false},
      {"one AC refinement 400 times", testing::jpeg_with_repeated_scan(64, 64, 400, RepeatedScan::Refinement), false},
      {"one arithmetic AC scan 400 times", testing::jpeg_with_repeated_scan(64, 64, 400, RepeatedScan::First, true),
       false},
      {"a scan for every coefficient and bit", jpeg_of_one_coefficient_scans(), false},
      {"scans over 8192 x 8 pixels, one pass too many",
       testing::jpeg_with_repeated_scan(8192, 8, jpeg_pass_limit + 1, RepeatedScan::First), false},
      {"scans over 8192 x 8 pixels, at the limit",
       testing::jpeg_with_repeated_scan(8192, 8, jpeg_pass_limit, RepeatedScan::First), true},
      {"scans over 8 x 8 pixels, one pass too many",
       testing::jpeg_with_repeated_scan(8, 8, jpeg_pass_limit + 1, RepeatedScan::Refinement), false},
      {"scans over 8 x 8 pixels, at the limit",
       testing::jpeg_with_repeated_scan(8, 8, jpeg_pass_limit, RepeatedScan::Refinement), true},
      // A scan of three components covers the picture's three: each of its components counts.
      {"colour scans of all components, one pass too many",
       testing::jpeg_with_repeated_colour_dc_scan(64, 64, jpeg_pass_limit), false},
      {"colour scans of all components, at the limit",
       testing::jpeg_with_repeated_colour_dc_scan(64, 64, jpeg_pass_limit - 1), true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    if (!test.decodes) {
      expect_jpeg_refused(test.jpeg, too_many_passes_text);
      continue;
    }
    auto picture = decode_picture(bytes_of(test.jpeg));
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture->pixels, std::vector<std::uint8_t>(picture->pixels.size(), 128));
  }
}

TEST(PictureCodecs, OrdinaryProgressiveJpegsDecodeToTheirSequentialPixels) {
  // libjpeg's own progression, as ImageMagick and jpegtran write it: up to ten scans, covering the picture
  // 4.7 (full-size colour) to 6 times (grey). Its coefficients are those of the one-scan picture.
  struct Case {
    std::string name;
    int components;
    bool colour_halved;
  };
  const std::vector<Case> cases = {
      {"grey", 1, false},
      {"colour at half size", 3, true},
      {"colour at full size", 3, false},
  };
  for (const auto& test : cases) {
    for (bool arithmetic : {false, true}) {
      SCOPED_TRACE(test.name + (arithmetic ? ", arithmetic" : ", Huffman"));
      testing::JpegShape shape;
      shape.width = 203;
      shape.height = 97;
      shape.components = test.components;
      shape.colour_halved = test.colour_halved;
      shape.arithmetic = arithmetic;
      auto sequential = decode_picture(bytes_of(testing::write_jpeg(shape)));
      ASSERT_TRUE(sequential.ok()) << sequential.error();
      shape.progressive = true;
      const std::string jpeg = testing::write_jpeg(shape);
      EXPECT_GE(scan_data_ranges(jpeg).size(), 6u);
      auto progressive = decode_picture(bytes_of(jpeg));
      ASSERT_TRUE(progressive.ok()) << progressive.error();
      EXPECT_EQ(progressive->channels, static_cast<std::uint32_t>(test.components));
      EXPECT_EQ(progressive->pixels, sequential->pixels);
    }
  }
}

}  // namespace
}  // namespace zephlora
