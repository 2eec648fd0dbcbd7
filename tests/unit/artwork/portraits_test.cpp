// The portrait step: the square around the face, its resize to 138 x 138 and the PNG it is saved as.
#include "artwork/portraits.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <functional>

#include "../support/temp_folder.h"
#include "artwork/portrait_square.h"
#include "test_pictures.h"
#include "test_zip.h"

namespace zephlora {
namespace {

using testing::decode_pixels;
using testing::encode_png_with_stb;
using testing::picture_info;
using testing::read_file;
using testing::TempFolder;
using testing::TestZip;

TEST(PortraitSquare, WorkedCases) {
  struct Case {
    std::uint32_t width, height;
    double x, y;
    PortraitSquare square;
  };
  const std::vector<Case> cases = {
      {780, 960, 39, 48, {250, 340, 280}}, {780, 960, 36, 12, {220, 0, 280}},  // top -20 limited to 0
      {500, 600, 31, 25, {109, 67, 179}},   // 198.72 - 89.5 and 156.25 - 89.5 rounded
      {1000, 100, 38, 14, {437, 0, 100}},   // side 358 limited to the height
      {2, 2, 39, 48, {1, 1, 1}},            // side 0 raised to 1; 0.5 rounded away from zero
      {780, 960, 78, 96, {500, 680, 280}},  // limited to the far edges
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height));
    EXPECT_EQ(portrait_square(test.width, test.height, test.x, test.y), test.square);
  }
}

constexpr std::string_view tarots = "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_";
constexpr PortraitEntry fixed_entries[] = {{"15_a1", "kestrava_re/tarots/tarot_15_orsina_a1.png"}};

ArtGameData small_portrait_table() {
  ArtGameData data = embedded_art_game_data();
  data.portraits_json = R"({"01": [39, 48], "02": [36, 12], "03": [31, 25], "15_a1": [38, 14], "26_o1": [39, 48]})";
  data.fixed_portrait_entries = fixed_entries;
  return data;
}

std::string entry_of(std::string_view id) { return std::string(tarots) + std::string(id) + ".png"; }

/// A picture of one colour inside the square and another outside it.
std::string two_tone_png(std::uint32_t width, std::uint32_t height, int channels, const PortraitSquare& square,
                         const std::vector<std::uint8_t>& inside, const std::vector<std::uint8_t>& outside) {
  std::vector<std::uint8_t> pixels;
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      bool in = x >= square.left && x < square.left + square.side && y >= square.top && y < square.top + square.side;
      const auto& colour = in ? inside : outside;
      pixels.insert(pixels.end(), colour.begin(), colour.begin() + channels);
    }
  }
  return encode_png_with_stb(width, height, channels, pixels);
}

struct PortraitRun {
  Status status;
  std::set<std::string> files;
};

PortraitRun run_portraits(const TestZip& zip, TempFolder& folder, const ArtGameData& data = small_portrait_table()) {
  zip.write(folder / "art.zip");
  std::filesystem::create_directories(folder / "commons-cards");
  auto archive = ZipArchive::open(UniqueFd(::open((folder / "art.zip").c_str(), O_RDONLY | O_CLOEXEC)));
  if (!archive) return {archive.failure(), {}};
  Status status = crop_portraits(*archive, folder / "commons-cards", data);
  return {status, testing::entries_of(folder / "commons-cards")};
}

TEST(Portraits, CutsTheFaceSquareAndSaves138PixelsInTheSourceLayout) {
  const std::vector<std::uint8_t> red = {200, 30, 40, 255};
  const std::vector<std::uint8_t> clear_blue = {0, 0, 255, 0};
  TempFolder folder;
  TestZip zip;
  zip.add(entry_of("01"), two_tone_png(780, 960, 4, {250, 340, 280}, red, clear_blue))
      .add(entry_of("02"), testing::make_jpeg(780, 960))  // JPEG bytes under a .png name
      .add(entry_of("03"), testing::make_png(500, 600, 1))
      .add("kestrava_commons_re/kestrava_re/tarots/tarot_15_orsina_a1.png", testing::make_png(1000, 100, 2))
      .add(entry_of("15_a1"), "not the fixed entry")
      .add(entry_of("26_o1"), testing::make_png(2, 2, 3));
  auto run = run_portraits(zip, folder);
  ASSERT_TRUE(run.status.ok()) << run.status.error();
  EXPECT_EQ(run.files, (std::set<std::string>{"portrait_01.png", "portrait_02.png", "portrait_03.png",
                                              "portrait_15_a1.png", "portrait_26_o1.png"}));

  const std::vector<std::pair<std::string, int>> channels = {
      {"01", 4}, {"02", 3}, {"03", 1}, {"15_a1", 2}, {"26_o1", 3}};
  for (const auto& [id, expected_channels] : channels) {
    SCOPED_TRACE(id);
    const auto info = picture_info(read_file(folder / "commons-cards" / ("portrait_" + id + ".png")));
    EXPECT_TRUE(info.is_png);
    EXPECT_EQ(info.width, 138);
    EXPECT_EQ(info.height, 138);
    EXPECT_EQ(info.channels, expected_channels);
  }

  // The square lay exactly on the red area: every pixel of the portrait is red.
  const auto pixels = decode_pixels(read_file(folder / "commons-cards" / "portrait_01.png"));
  ASSERT_EQ(pixels.size(), 138u * 138u * 4u);
  for (std::size_t at = 0; at < pixels.size(); at += 4) {
    ASSERT_EQ(std::vector<std::uint8_t>(pixels.begin() + at, pixels.begin() + at + 4), red) << "pixel " << at / 4;
  }
}

TEST(Portraits, CmykAndYcckJpegSourcesBecomeRgbPortraits) {
  // Full cyan ink: (0, 255, 255) on screen, however the file stores its inks.
  std::vector<std::uint8_t> cyan;
  for (int pixel = 0; pixel < 78 * 96; ++pixel) cyan.insert(cyan.end(), {255, 0, 0, 0});
  TempFolder folder;
  TestZip zip;
  zip.add(entry_of("01"), testing::make_ink_jpeg(78, 96, cyan, testing::InkJpeg::Adobe))
      .add(entry_of("02"), testing::make_ink_jpeg(78, 96, cyan, testing::InkJpeg::Plain))
      .add(entry_of("03"), testing::make_ink_jpeg(78, 96, cyan, testing::InkJpeg::Ycck));
  auto run = run_portraits(zip, folder);
  ASSERT_TRUE(run.status.ok()) << run.status.error();
  for (const char* id : {"01", "02", "03"}) {
    SCOPED_TRACE(id);
    const auto pixels = decode_pixels(read_file(folder / "commons-cards" / ("portrait_" + std::string(id) + ".png")));
    ASSERT_EQ(pixels.size(), 138u * 138u * 3u);
    for (std::size_t at = 0; at < pixels.size(); at += 3) {
      ASSERT_NEAR(pixels[at], 0, 3) << "pixel " << at / 3;
      ASSERT_NEAR(pixels[at + 1], 255, 3) << "pixel " << at / 3;
      ASSERT_NEAR(pixels[at + 2], 255, 3) << "pixel " << at / 3;
    }
  }
}

TEST(Portraits, MissingEntriesAreSkipped) {
  TempFolder folder;
  TestZip zip;
  zip.add("kestrava_commons_re/kestrava_re/tarots/tarot_15_orsina_a1.png", testing::make_png(300, 400))
      .add("kestrava_commons_re/tarot_01.png", testing::make_png(300, 400));
  auto run = run_portraits(zip, folder);
  ASSERT_TRUE(run.status.ok()) << run.status.error();
  EXPECT_EQ(run.files, (std::set<std::string>{"portrait_15_a1.png"}));
}

TEST(Portraits, FailuresEndTheStepWithTheirTexts) {
  struct Case {
    std::string description;
    std::function<void(TestZip&, TempFolder&)> prepare;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"entry that is not a picture",
       [](TestZip& zip, TempFolder&) { zip.add(entry_of("01"), "plain text, not a picture"); },
       "Format error decoding image: "},
      {"JPEG with a bad Huffman table",
       [](TestZip& zip, TempFolder&) {
         zip.add(entry_of("01"), read_file(std::filesystem::path(TEST_SOURCE_DIR) /
                                           "fuzz/corpus/portrait_picture/bad-huffman-table.jpg"));
       },
       "Format error decoding image: "},
      {"JPEG cut inside its scan data",
       [](TestZip& zip, TempFolder&) {
         const std::string jpeg = testing::make_jpeg(78, 96);
         zip.add(entry_of("01"), jpeg.substr(0, jpeg.size() - 200));
       },
       "Format error decoding image: Premature end of JPEG file"},
      {"portrait that cannot be saved",
       [](TestZip& zip, TempFolder& folder) {
         zip.add(entry_of("01"), testing::make_png(78, 96));
         std::filesystem::create_directories(folder / "commons-cards" / "portrait_01.png");
       },
       "Failed to save image: failed to persist temporary file: Is a directory"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    TempFolder folder;
    TestZip zip;
    test.prepare(zip, folder);
    auto run = run_portraits(zip, folder);
    ASSERT_FALSE(run.status.ok());
    EXPECT_TRUE(run.status.error().starts_with(test.text)) << run.status.error();
  }
}

TEST(Portraits, AnEntryFailingItsChecksumEndsTheStep) {
  TempFolder folder;
  const std::string picture = testing::make_png(78, 96);
  TestZip zip;
  zip.add(entry_of("01"), picture, TestZip::Method::Store);
  zip.write(folder / "art.zip");
  testing::corrupt_file_bytes(folder / "art.zip", picture.substr(picture.size() - 40, 16));
  std::filesystem::create_directories(folder / "commons-cards");
  auto archive = ZipArchive::open(UniqueFd(::open((folder / "art.zip").c_str(), O_RDONLY | O_CLOEXEC)));
  ASSERT_TRUE(archive.ok());
  Status status = crop_portraits(*archive, folder / "commons-cards", small_portrait_table());
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error(), "CRC error");
}

TEST(Portraits, EntryNamesFollowTheTableAndTheFixedEntries) {
  const ArtGameData data = embedded_art_game_data();
  EXPECT_EQ(portrait_entry_name("01_a1", data), "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_01_a1.png");
  EXPECT_EQ(portrait_entry_name("26_o3", data), "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_26_o3.png");
  EXPECT_EQ(portrait_entry_name("15_a1", data).size(), std::string("kestrava_commons_re/").size() + 41);
  EXPECT_TRUE(portrait_entry_name("19_a1", data).starts_with("kestrava_commons_re/kestrava_re/tarots/"));

  auto table = parse_portrait_centre_table(data.portraits_json);
  ASSERT_TRUE(table.ok());
  EXPECT_EQ(table->size(), 53u);
  EXPECT_EQ(table->at("01_a1"), std::make_pair(39.0, 15.0));
}

}  // namespace
}  // namespace zephlora
