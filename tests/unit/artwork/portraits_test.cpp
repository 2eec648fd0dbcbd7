// The portrait step: the square around the face, its resize to 138 x 138 and the PNG it is saved as.
#include "artwork/portraits.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <functional>

#include "../support/jpeg_writer.h"
#include "../support/png_chunks.h"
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

// The expected squares fit a centre given on a 78 x 96 grid and a side of 28/78 of the width,
// rounded down. For 780 x 960 and (39, 48) the side is 280 and the centre (390, 480), so the
// corner is (390 - 140, 480 - 140) = (250, 340). For the last case the corner would be (640, 820),
// which is pulled back to (780 - 280, 960 - 280) = (500, 680).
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
// The path is relative to the archive's top folder: the tests store this entry under
// "kestrava_commons_re/" + path. The array has static storage, so a table that refers to it stays
// valid after small_portrait_table() returns.
constexpr PortraitEntry fixed_entries[] = {{"15_a1", "kestrava_re/tarots/tarot_15_orsina_a1.png"}};

// Cuts the embedded table down to five ids so that a test can supply every picture. The centres of
// the first four are those of the worked cases above, which gives known squares for the same
// picture sizes. Everything else in the data stays as embedded.
ArtGameData small_portrait_table() {
  ArtGameData data = embedded_art_game_data();
  data.portraits_json = R"({"01": [39, 48], "02": [36, 12], "03": [31, 25], "15_a1": [38, 14], "26_o1": [39, 48]})";
  data.fixed_portrait_entries = fixed_entries;
  return data;
}

// The usual entry name of an id. For "15_a1" this is not the entry that is read, since the fixed
// entry takes its place.
std::string entry_of(std::string_view id) { return std::string(tarots) + std::string(id) + ".png"; }

/// A picture of one colour inside the square and another outside it.
std::string two_tone_png(std::uint32_t width, std::uint32_t height, int channels, const PortraitSquare& square,
                         const std::vector<std::uint8_t>& inside, const std::vector<std::uint8_t>& outside) {
  std::vector<std::uint8_t> pixels;
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      // Half-open on both axes: left 250 with side 280 covers columns 250 to 529.
      bool in = x >= square.left && x < square.left + square.side && y >= square.top && y < square.top + square.side;
      const auto& colour = in ? inside : outside;
      // Takes the first components of the colour, so both colours need at least as many values as
      // there are channels.
      pixels.insert(pixels.end(), colour.begin(), colour.begin() + channels);
    }
  }
  return encode_png_with_stb(width, height, channels, pixels);
}

// What one run left behind. The files are all the entries of the card folder, including those that
// were there before the run.
struct PortraitRun {
  Status status;
  std::set<std::string> files;
  std::vector<std::string> left_out;  // the console lines of portraits left out
};

/// The portrait step run as the installation runs it, on the archive file; the files it wrote stay.
PortraitRun run_portraits_of_file(const std::filesystem::path& archive_path, const std::filesystem::path& card_folder,
                                  const ArtGameData& data = small_portrait_table()) {
  // Accepts a folder that already exists, which lets a test put something in the way of a portrait
  // beforehand.
  std::filesystem::create_directories(card_folder);
  auto archive = ZipArchive::open(UniqueFd(::open(archive_path.c_str(), O_RDONLY | O_CLOEXEC)));
  // An archive that does not open is reported as the run's status, with no files and no lines.
  if (!archive) return {archive.failure(), {}, {}};
  std::vector<std::string> left_out;
  ArtFileWriter files(card_folder);
  Status status = crop_portraits(*archive, files, data, [&](std::string_view line) { left_out.emplace_back(line); });
  // Called whatever the status is, and needed because the tests read the portraits after the
  // writer is gone.
  files.keep();
  return {status, testing::entries_of(card_folder), std::move(left_out)};
}

PortraitRun run_portraits(const TestZip& zip, TempFolder& folder, const ArtGameData& data = small_portrait_table()) {
  zip.write(folder / "art.zip");
  return run_portraits_of_file(folder / "art.zip", folder / "commons-cards", data);
}

// Each source has a different channel count or format, and the portrait must keep the channel
// count: 1 is grey, 2 grey with alpha, 3 RGB and 4 RGBA. The 2 x 2 picture gives a square of one
// pixel, which still has to grow to 138 x 138.
TEST(Portraits, CutsTheFaceSquareAndSaves138PixelsInTheSourceLayout) {
  const std::vector<std::uint8_t> red = {200, 30, 40, 255};
  // Differs from the red in every channel, alpha included, so a resize that took in even one
  // column outside the square would change the pixels at the edge.
  const std::vector<std::uint8_t> clear_blue = {0, 0, 255, 0};
  TempFolder folder;
  TestZip zip;
  // The red area is the square of the first worked case, {250, 340, 280}. The text stored under
  // the usual name of "15_a1" is no picture, so reading it instead of the fixed entry would lose
  // that portrait.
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
  // Must hold before the loop, which steps four bytes at a time and reads the alpha of every
  // pixel.
  ASSERT_EQ(pixels.size(), 138u * 138u * 4u);
  for (std::size_t at = 0; at < pixels.size(); at += 4) {
    ASSERT_EQ(std::vector<std::uint8_t>(pixels.begin() + at, pixels.begin() + at + 4), red) << "pixel " << at / 4;
  }
}

TEST(Portraits, CmykAndYcckJpegSourcesBecomeRgbPortraits) {
  // Full cyan ink: (0, 255, 255) on screen, however the file stores its inks.
  std::vector<std::uint8_t> cyan;
  // The values are ink amounts in the order C, M, Y, K, with 255 as full ink. The picture is the
  // size of the grid, 78 x 96, so its square has a side of 28.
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
    // Three bytes a pixel: the four inks must not come out as four channels.
    ASSERT_EQ(pixels.size(), 138u * 138u * 3u);
    for (std::size_t at = 0; at < pixels.size(); at += 3) {
      // JPEG is lossy, so each channel may be off by up to 3.
      ASSERT_NEAR(pixels[at], 0, 3) << "pixel " << at / 3;
      ASSERT_NEAR(pixels[at + 1], 255, 3) << "pixel " << at / 3;
      ASSERT_NEAR(pixels[at + 2], 255, 3) << "pixel " << at / 3;
    }
  }
}

// Of the table's five ids only "15_a1" has its entry. The other picture carries the file name of
// "01" but lies in another folder, so it must not be taken: entries are matched by their full
// path.
TEST(Portraits, MissingEntriesAreSkipped) {
  TempFolder folder;
  TestZip zip;
  zip.add("kestrava_commons_re/kestrava_re/tarots/tarot_15_orsina_a1.png", testing::make_png(300, 400))
      .add("kestrava_commons_re/tarot_01.png", testing::make_png(300, 400));
  auto run = run_portraits(zip, folder);
  ASSERT_TRUE(run.status.ok()) << run.status.error();
  EXPECT_EQ(run.files, (std::set<std::string>{"portrait_15_a1.png"}));
}

TEST(Portraits, APortraitThatCannotBeReadOrDecodedIsLeftOutAndTheOthersAreMade) {
  struct Case {
    std::string description;
    // May write the archive itself when it has to change bytes in the finished file; otherwise the
    // loop below writes it.
    std::function<void(TestZip&, const std::filesystem::path& archive)> prepare;
    std::string left_out;
  };
  const std::string picture = testing::make_png(78, 96);
  const std::string line = "Portrait at archive entry \"" + entry_of("01") + "\" left out: ";
  const std::vector<Case> cases = {
      {"JPEG cut inside its scan data",
       [](TestZip& zip, const std::filesystem::path&) {
         // Losing the last 200 bytes leaves the header whole, so the size can still be read and
         // the failure comes from the decoder.
         const std::string jpeg = testing::make_jpeg(78, 96);
         zip.add(entry_of("01"), jpeg.substr(0, jpeg.size() - 200));
       },
       line + "it does not decode: Format error decoding image: Premature end of JPEG file"},
      {"failing its checksum",
       [&](TestZip& zip, const std::filesystem::path& archive) {
         zip.add(entry_of("01"), picture, TestZip::Method::Store);
         zip.write(archive);
         // The checksum is changed in the written file, because the archive has to exist with a
         // correct one first. The picture itself is intact, so only the checksum can be the reason
         // for the refusal.
         testing::set_crc(archive, entry_of("01"), 7);
       },
       line + "it cannot be read: CRC error"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    TempFolder folder;
    TestZip zip;
    // Added before prepare runs, since prepare may already write the archive. This is the portrait
    // that must survive the bad one.
    zip.add(entry_of("02"), picture);
    test.prepare(zip, folder / "art.zip");
    // Writing again here would undo the changed checksum.
    if (!std::filesystem::exists(folder / "art.zip")) zip.write(folder / "art.zip");
    auto run = run_portraits_of_file(folder / "art.zip", folder / "commons-cards");
    ASSERT_TRUE(run.status.ok()) << run.status.error();
    EXPECT_EQ(run.left_out, std::vector<std::string>{test.left_out});
    EXPECT_EQ(run.files, std::set<std::string>{"portrait_02.png"});
  }
}

// A bad source picture costs one portrait, but a failure to write ends the step with an error.
TEST(Portraits, APortraitThatCannotBeSavedEndsTheStep) {
  TempFolder folder;
  TestZip zip;
  zip.add(entry_of("01"), testing::make_png(78, 96));
  // A directory under the portrait's own name: a file cannot be renamed over a directory, so the
  // last move of the save fails.
  std::filesystem::create_directories(folder / "commons-cards" / "portrait_01.png");
  auto run = run_portraits(zip, folder);
  ASSERT_FALSE(run.status.ok());
  EXPECT_TRUE(run.status.error().starts_with("Failed to save image: failed to persist temporary file: Is a directory"))
      << run.status.error();
}

// The limits are inclusive: 1560 x 1920 = 2,995,200 pixels and 20 scans are still made, while 1560
// x 1921 = 2,996,760 pixels and 21 scans are refused. The messages are compared in full, so a
// change of wording in the portrait step has to be repeated here.
TEST(Portraits, APortraitBeyondWhatAPortraitNeedsIsLeftOutBeforeItIsDecoded) {
  // The expected messages below spell these limits out as numbers, so a changed limit should fail
  // here first.
  ASSERT_EQ(portrait_pixel_limit, 1560u * 1920u);
  ASSERT_EQ(portrait_entry_size_limit, 32u * 1024 * 1024);
  const std::string line = "Portrait at archive entry \"" + entry_of("02") + "\" left out: ";
  struct Case {
    std::string description;
    std::string bytes;
    std::uint32_t declared_size;  // the size the archive declares for the entry; 0 for its own
    std::string left_out;         // empty when the portrait is made
  };
  const std::vector<Case> cases = {
      {"at the pixel limit", testing::make_png(1560, 1920, 1), 0, ""},
      {"a row past it", testing::png_declaring_size(1560, 1921), 0,
       line + "it declares 1560 x 1921 pixels, more than the 2995200 pixels that a portrait picture may have"},
      {"not a picture", "plain text, not a picture", 0,
       line + "it is not a PNG or JPEG picture whose size can be read"},
      {"JPEG whose header has a bad Huffman table",
       read_file(std::filesystem::path(TEST_SOURCE_DIR) / "fuzz/corpus/portrait_picture/bad-huffman-table.jpg"), 0,
       line + "it is not a PNG or JPEG picture whose size can be read"},
      {"JPEG of 20 scans", testing::jpeg_of_scans(780, 960, 20), 0, ""},
      {"JPEG of 21 scans", testing::jpeg_of_scans(780, 960, 21), 0,
       line + "it has 21 scans, more than the 20 that a portrait picture may have"},
      // Refused by what the directory declares, so never read: the lie is not found.
      {"entry declaring more than a portrait's bytes", testing::make_png(78, 96), 32u * 1024 * 1024 + 1,
       line + "it declares 33554433 bytes, more than the 33554432 bytes that a portrait picture may have"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    TempFolder folder;
    TestZip zip;
    // The picture under test lies between two good ones, which shows that the step goes on after
    // leaving it out.
    zip.add(entry_of("01"), testing::make_png(78, 96)).add(entry_of("02"), test.bytes, TestZip::Method::Store);
    zip.add(entry_of("03"), testing::make_png(78, 96));
    zip.write(folder / "art.zip");
    // Changes the written file, so it has to come after zip.write and before the run.
    if (test.declared_size != 0) testing::set_declared_size(folder / "art.zip", entry_of("02"), test.declared_size);
    auto run = run_portraits_of_file(folder / "art.zip", folder / "commons-cards");
    ASSERT_TRUE(run.status.ok()) << run.status.error();
    if (test.left_out.empty()) {
      EXPECT_TRUE(run.left_out.empty());
      EXPECT_EQ(run.files, (std::set<std::string>{"portrait_01.png", "portrait_02.png", "portrait_03.png"}));
    } else {
      EXPECT_EQ(run.left_out, std::vector<std::string>{test.left_out});
      EXPECT_EQ(run.files, (std::set<std::string>{"portrait_01.png", "portrait_03.png"}));
    }
  }
}

// Each picture passes the limits for a single portrait, with exactly 2,995,200 pixels and 16 of 20
// scans, so only the shared total can refuse one. Two take 95,846,400; a third would make
// 143,769,600, past 134,217,728. The portraits already made stay, and the step still succeeds.
TEST(Portraits, TheDecodingWorkOfAllPortraitsTogetherIsBounded) {
  ASSERT_EQ(portrait_decode_work_limit, 128u * 1024 * 1024);
  // 2,995,200 pixels of 16 scans each: 47,923,200 of work; two fit the installation's 134,217,728.
  const std::string heavy = testing::jpeg_of_scans(1560, 1920, 16);
  TempFolder folder;
  TestZip zip;
  zip.add(entry_of("01"), heavy).add(entry_of("02"), heavy).add(entry_of("03"), heavy);
  auto run = run_portraits(zip, folder);
  ASSERT_TRUE(run.status.ok()) << run.status.error();
  EXPECT_EQ(run.files, (std::set<std::string>{"portrait_01.png", "portrait_02.png"}));
  EXPECT_EQ(run.left_out,
            std::vector<std::string>{"Portrait at archive entry \"" + entry_of("03") +
                                     "\" left out: decoding it would take the portraits past the 134217728 pixels "
                                     "(counted once for each scan) that one installation may decode"});
}

// Uses the embedded data, not the small table, so it pins the names and centres that a real
// installation gets.
TEST(Portraits, EntryNamesFollowTheTableAndTheFixedEntries) {
  const ArtGameData data = embedded_art_game_data();
  EXPECT_EQ(portrait_entry_name("01_a1", data), "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_01_a1.png");
  EXPECT_EQ(portrait_entry_name("26_o3", data), "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_26_o3.png");
  // The fixed path is 41 characters after the top folder; the usual path for this id would be 45,
  // so the length tells them apart.
  EXPECT_EQ(portrait_entry_name("15_a1", data).size(), std::string("kestrava_commons_re/").size() + 41);
  EXPECT_TRUE(portrait_entry_name("19_a1", data).starts_with("kestrava_commons_re/kestrava_re/tarots/"));

  auto table = parse_portrait_centre_table(data.portraits_json);
  ASSERT_TRUE(table.ok());
  EXPECT_EQ(table->size(), 53u);
  // The pair is x, then y, on the 78 x 96 grid; at() throws if the id is not in the table.
  EXPECT_EQ(table->at("01_a1"), std::make_pair(39.0, 15.0));
}

}  // namespace
}  // namespace zephlora
