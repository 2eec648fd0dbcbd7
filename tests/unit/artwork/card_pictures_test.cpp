// The card step: which archive entries become card pictures, under which name, and which entry wins.
#include "artwork/card_pictures.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "../support/jpeg_writer.h"
#include "../support/png_chunks.h"
#include "../support/temp_folder.h"
#include "artwork/art_picture_check.h"
#include "test_pictures.h"
#include "test_zip.h"

namespace zephlora {
namespace {

using testing::make_jpeg;
using testing::make_png;
using testing::read_file;
using testing::TempFolder;
using testing::TestZip;

/// A real PNG padded after its end to exactly `size` bytes, so two different pictures can share a size.
std::string png_of_size(std::uint32_t side, std::size_t size) {
  std::string bytes = make_png(side, side);
  // resize() would silently cut a longer picture down to `size`, so that case is refused first.
  if (bytes.size() > size) throw std::runtime_error("picture larger than the wanted size");
  // PNG readers stop at the IEND chunk, so the zeros after it change the entry's size but not the
  // picture.
  bytes.resize(size, '\0');
  return bytes;
}

Result<ZipArchive> open_archive(const std::filesystem::path& path) {
  return ZipArchive::open(UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)));
}

/// The card step run as the installation runs it, on an archive file; the files it wrote stay for the test.
struct StepRun {
  // A failure to open the archive lands here too, so a test looks in one place for either kind of
  // failure.
  Result<CardSizeRecord> sizes;
  std::vector<std::string> left_out;  // the console lines of pictures left out
};

StepRun run_card_step(const std::filesystem::path& archive_path, const std::filesystem::path& card_folder,
                      const ArtGameData& game_data = embedded_art_game_data(),
                      std::uint64_t write_limit = card_picture_write_limit) {
  auto archive = open_archive(archive_path);
  if (!archive) return {archive.failure(), {}};
  std::vector<std::string> left_out;
  ArtFileWriter files(card_folder);
  auto sizes = extract_card_pictures(
      *archive, files, game_data, [&](std::string_view line) { left_out.emplace_back(line); }, write_limit);
  // This is called after a failed step as well: a test that then expects an empty folder checks
  // what the step wrote, not what a cleanup took away.
  files.keep();
  return {std::move(sizes), std::move(left_out)};
}

struct Extraction {
  Result<CardSizeRecord> sizes;
  std::map<std::string, std::string> files;  // what the card-art folder holds afterwards
  std::vector<std::string> left_out;
};

// Runs the step on a fresh card folder and reads its files back before the temporary folder goes.
// The tests compare the map as a whole, so an unexpected extra file fails them just like a missing
// or changed one.
Extraction extract(const TestZip& zip, const ArtGameData& game_data = embedded_art_game_data()) {
  TempFolder folder;
  zip.write(folder / "cards.zip");
  std::filesystem::create_directory(folder / "commons-cards");
  StepRun run = run_card_step(folder / "cards.zip", folder / "commons-cards", game_data);
  Extraction result{std::move(run.sizes), {}, std::move(run.left_out)};
  for (const auto& entry : std::filesystem::directory_iterator(folder / "commons-cards")) {
    result.files[entry.path().filename()] = read_file(entry.path());
  }
  return result;
}

struct RecognitionCase {
  std::string description;
  std::string entry;
  std::string written;  // the file it becomes; empty when it is skipped
};

TEST(CardPictures, RecognisesEntriesByKeyOrNameAndKeepsTheExtension) {
  // A key matches without regard to letter case, with '-' or '.' in place of '_'. The file takes
  // the card's key in lower case and the entry's extension as spelled: NA-00-BASIC-A-N-2.png
  // becomes na_00_basic_a_n_2.png, while .PNG stays .PNG. Only a first folder spelled exactly
  // __MACOSX hides its entries, and a backslash separates folders there as a slash does.
  const std::vector<RecognitionCase> cases = {
      {"key in lower case", "kestrava_commons_re/cards/na_00_basic_a_n_1.png", "na_00_basic_a_n_1.png"},
      {"capital extension kept as it is", "na_00_basic_a_n_1.PNG", "na_00_basic_a_n_1.PNG"},
      {"jpeg extension", "x/na_00_basic_a_n_1.jpeg", "na_00_basic_a_n_1.jpeg"},
      {"key in capitals with '-'", "NA-00-BASIC-A-N-2.png", "na_00_basic_a_n_2.png"},
      {"key with '.' between parts", "na.00.basic.a.n.3.jpg", "na_00_basic_a_n_3.jpg"},
      {"unshared English name in capitals", "set/DRIFT GLIMMER.jpg", "na_00_basic_a_n_1.jpg"},
      {"Japanese name", "イツヒムロシ.png", "na_00_basic_a_n_2.png"},
      {"Korean name", "쾨뛰.jpg", "na_00_basic_a_n_3.jpg"},
      {"alias source filed under its target", "na_02_brisa_a2_n_1_s9_9.png", "na_02_brisa_a2_n_1_s9_3.png"},
      {"name shared by two cards", "Crown Sable.png", ""},
      {"stem that names no card", "na_00_basic_a_n_99.png", ""},
      {"inside the top folder __MACOSX", "__MACOSX/cards/na_00_basic_a_n_4.png", ""},
      {"first folder merely begins with __MACOSX", "__MACOSX_old/na_00_basic_a_n_4.png", "na_00_basic_a_n_4.png"},
      {"__MACOSX compared with letter case", "__macosx/na_00_basic_a_n_4.png", "na_00_basic_a_n_4.png"},
      {"backslash separates folders", "__MACOSX\\na_00_basic_a_n_4.png", ""},
      {"gif is not a picture", "na_00_basic_a_n_5.gif", ""},
      {"no extension", "na_00_basic_a_n_5", ""},
      {"last component just .png", "cards/.png", ""},
      {"folder entry", "na_00_basic_a_n_5.png/", ""},
  };
  const std::string picture = make_png(16, 16);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    TestZip zip;
    if (test.entry.ends_with("/")) {
      zip.add_folder(test.entry).add("na_00_basic_a_n_9.png", picture);
    } else {
      zip.add(test.entry, picture).add("na_00_basic_a_n_9.png", picture);
    }
    auto result = extract(zip);
    ASSERT_TRUE(result.sizes.ok()) << result.sizes.error();
    // Card 9 goes into each archive and is the subject of no case. Its picture proves that the
    // step ran and wrote files even when the tested entry is skipped.
    std::map<std::string, std::string> expected = {{"na_00_basic_a_n_9.png", picture}};
    if (!test.written.empty()) expected[test.written] = picture;
    EXPECT_EQ(result.files, expected);
    // The written files belong to different cards here, so the record, which has one value per
    // card, is as long as the file list.
    EXPECT_EQ(result.sizes->size(), expected.size());
  }
}

TEST(CardPictures, TheStrictlyLargerEntryOfAKeyWins) {
  const std::string small = make_png(8, 8);
  const std::string large = make_jpeg(64, 64);
  const std::string medium = make_jpeg(24, 24);
  const std::string same_a = png_of_size(10, 600);
  const std::string same_b = png_of_size(12, 600);
  // The cases rest on this order of sizes and on two different pictures of one size. A change in
  // the test encoders that upset it should fail here, not as a puzzling mismatch below.
  ASSERT_LT(small.size(), medium.size());
  ASSERT_LT(medium.size(), large.size());
  ASSERT_NE(same_a, same_b);

  struct Case {
    std::string description;
    std::vector<std::pair<std::string, std::string>> entries;
    std::map<std::string, std::string> files;
  };
  // Entries compete per written file name, so a card may keep a .png and a .jpg side by side.
  // NA-00-BASIC-A-N-1.png and Drift Glimmer.png both come down to na_00_basic_a_n_1.png and
  // compete there. At equal sizes, 600 bytes each, the earlier entry stays.
  const std::vector<Case> cases = {
      {"smaller, then larger",
       {{"na_00_basic_a_n_1.png", small}, {"NA-00-BASIC-A-N-1.png", large}},
       {{"na_00_basic_a_n_1.png", large}}},
      {"larger, then smaller",
       {{"na_00_basic_a_n_1.png", large}, {"Drift Glimmer.png", small}},
       {{"na_00_basic_a_n_1.png", large}}},
      {"equal sizes: the first stays",
       {{"a/na_00_basic_a_n_1.png", same_a}, {"b/na_00_basic_a_n_1.png", same_b}},
       {{"na_00_basic_a_n_1.png", same_a}}},
      {"two extensions, the second larger: both stay",
       {{"na_00_basic_a_n_1.png", small}, {"na_00_basic_a_n_1.jpg", large}},
       {{"na_00_basic_a_n_1.png", small}, {"na_00_basic_a_n_1.jpg", large}}},
      {"a later larger entry of one extension replaces only that extension's picture",
       {{"na_00_basic_a_n_1.png", small}, {"na_00_basic_a_n_1.jpg", medium}, {"b/na_00_basic_a_n_1.png", large}},
       {{"na_00_basic_a_n_1.png", large}, {"na_00_basic_a_n_1.jpg", medium}}},
      {"an empty entry is never written",
       {{"na_00_basic_a_n_1.png", ""}, {"na_00_basic_a_n_2.png", small}},
       {{"na_00_basic_a_n_2.png", small}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    TestZip zip;
    for (const auto& [name, bytes] : test.entries) zip.add(name, bytes);
    auto result = extract(zip);
    ASSERT_TRUE(result.sizes.ok()) << result.sizes.error();
    EXPECT_EQ(result.files, test.files);
  }
}

TEST(CardPictures, SizeRecordHoldsTheSizeWrittenPerKey) {
  const std::string small = make_png(8, 8);
  const std::string large = make_png(48, 48);
  TestZip zip;
  // Card 1 has two files but one record: the small .png comes first, and the value ends up as the
  // size of the large .jpg.
  zip.add("na_00_basic_a_n_1.png", small).add("na_00_basic_a_n_1.jpg", large).add("na_00_basic_a_n_2.png", small);
  auto result = extract(zip);
  ASSERT_TRUE(result.sizes.ok());
  EXPECT_EQ(*result.sizes, (CardSizeRecord{{"na_00_basic_a_n_1", large.size()}, {"na_00_basic_a_n_2", small.size()}}));
}

TEST(CardPictures, AnArchiveWithoutCardsGivesAnEmptyRecord) {
  TestZip zip;
  // The entries are skipped for three different reasons: no picture extension, a name shared by
  // two cards, and the top folder __MACOSX. None of these is an error, so the step succeeds with
  // an empty record.
  zip.add("readme.txt", "hello").add("Crown Sable.png", make_png(8, 8)).add("__MACOSX/na_00_basic_a_n_1.png", "x");
  auto result = extract(zip);
  ASSERT_TRUE(result.sizes.ok());
  EXPECT_TRUE(result.sizes->empty());
  EXPECT_TRUE(result.files.empty());
}

TEST(CardPictures, AnEntryThatCannotBeKeptIsLeftOutAndTheCardsNextEntryStands) {
  const std::string small = make_png(8, 8);
  const std::string large = make_png(20, 20);
  // One frame played for ever: the same pixels as `large`, with the animation control before its data.
  const std::string animated = testing::png_of_rows(20, 20, 8, 0, std::string(400, '\x40'),
                                                    testing::png_chunk("acTL", std::string("\0\0\0\1\0\0\0\0", 8)));
  const std::string line = "Card picture at archive entry \"na_00_basic_a_n_2.png\" left out: ";
  struct Case {
    std::string description;
    std::function<void(TestZip&)> add_second;                       // the larger entry of card 2
    std::function<void(const std::filesystem::path&)> damage = {};  // done to the written archive
    std::string left_out;
  };
  const std::vector<Case> cases = {
      {"failing its checksum", [&](TestZip& zip) { zip.add("na_00_basic_a_n_2.png", large, TestZip::Method::Store); },
       [&](const std::filesystem::path& archive) {
         // The entry is stored, so the picture's bytes stand in the archive as they are and a
         // piece can be found by content. The piece of 16 bytes starts 40 before the end, which
         // leaves the picture's header readable, so the entry is refused for its checksum and not
         // at its start.
         testing::corrupt_file_bytes(archive, large.substr(large.size() - 40, 16));
       },
       line + "it cannot be read: CRC error"},
      {"encrypted",
       [&](TestZip& zip) { zip.add_encrypted("na_00_basic_a_n_2.png", large); },
       {},
       line + "it cannot be read: No password provided"},
      {"animated",
       [&](TestZip& zip) { zip.add("na_00_basic_a_n_2.png", animated); },
       {},
       line + "it is an animated PNG, and a card picture is one still picture"},
      // Refused at its start: the rest, with its checksum, is never inflated.
      {"four MiB that are no picture, failing their checksum",
       [&](TestZip& zip) { zip.add("na_00_basic_a_n_2.png", std::string(4 * 1024 * 1024, 'x')); },
       [&](const std::filesystem::path& archive) { testing::set_crc(archive, "na_00_basic_a_n_2.png", 1); },
       line + "it is not a PNG or JPEG picture whose size can be read"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    TempFolder folder;
    TestZip zip;
    // The smaller entry of card 2 is spelled differently from the larger one, so the left-out line
    // and the changed checksum refer to the larger entry without doubt.
    zip.add("na_00_basic_a_n_1.png", small).add("NA-00-basic-a-n-2.png", small);
    test.add_second(zip);
    zip.add("na_00_basic_a_n_3.png", small);
    zip.write(folder / "cards.zip");
    // The damage edits the finished file, so it must follow write(). An empty function means that
    // the archive is used as written.
    if (test.damage) test.damage(folder / "cards.zip");
    std::filesystem::create_directory(folder / "commons-cards");

    auto run = run_card_step(folder / "cards.zip", folder / "commons-cards");
    ASSERT_TRUE(run.sizes.ok()) << run.sizes.error();
    // Exactly one line is expected: the smaller entry of card 2, used as a fallback, must not be
    // reported.
    EXPECT_EQ(run.left_out, std::vector<std::string>{test.left_out});
    // Card 2 keeps its earlier, smaller entry, which stands once the larger one is left out.
    EXPECT_EQ(testing::entries_of(folder / "commons-cards"),
              (std::set<std::string>{"na_00_basic_a_n_1.png", "na_00_basic_a_n_2.png", "na_00_basic_a_n_3.png"}));
    EXPECT_EQ(read_file(folder / "commons-cards" / "na_00_basic_a_n_2.png"), small);
    // The record must follow the fallback: it holds the size of the small entry that stands, not
    // that of the larger one left out.
    EXPECT_EQ(run.sizes->at("na_00_basic_a_n_2"), small.size());
  }
}

TEST(CardPictures, PicturesLeftOutAfterTheirWholeDataCostTheStepAtMostItsLimit) {
  // The budget counts bytes inflated for pictures that are then left out. 30 + 30 = 60 MiB is
  // still under 64, so the third card is read; it brings the sum to 90, and the fourth is turned
  // away unread.
  ASSERT_EQ(card_left_out_inflate_limit, 64u * 1024 * 1024);
  // Three cards of 30 MiB (a small picture, then zeros) whose checksums fail at their very end: the third
  // takes what was spent on cards left out past the limit, so the fourth, sound as it is, is not read.
  std::string padded = make_png(8, 8);
  // The valid picture at the front keeps the entry from being refused at its start, so all 30 MiB
  // are inflated before the checksum can fail.
  padded.resize(30u * 1024 * 1024, '\0');
  TempFolder folder;
  TestZip zip;
  for (int card = 1; card <= 3; ++card) zip.add("na_00_basic_a_n_" + std::to_string(card) + ".png", padded);
  zip.add("na_00_basic_a_n_4.png", make_png(8, 8));
  zip.write(folder / "cards.zip");
  // The checksums are replaced in the finished file for cards 1 to 3 alone; card 4 keeps its right
  // one.
  for (int card = 1; card <= 3; ++card)
    testing::set_crc(folder / "cards.zip", "na_00_basic_a_n_" + std::to_string(card) + ".png", 1);
  std::filesystem::create_directory(folder / "commons-cards");

  auto run = run_card_step(folder / "cards.zip", folder / "commons-cards");
  // Spending the budget is no failure of the step, which ends with an empty record and one line
  // per card.
  ASSERT_TRUE(run.sizes.ok()) << run.sizes.error();
  EXPECT_TRUE(run.sizes->empty());
  ASSERT_EQ(run.left_out.size(), 4u);
  // Card 3 still fails by its checksum: passing the budget while reading it does not change its
  // reason, and only the card after it is refused for the budget.
  EXPECT_TRUE(run.left_out[2].ends_with("left out: it cannot be read: CRC error")) << run.left_out[2];
  EXPECT_EQ(run.left_out[3],
            "Card picture at archive entry \"na_00_basic_a_n_4.png\" left out: the cards left out before it have "
            "cost the 67108864 bytes of inflating that one installation may spend on pictures it leaves out");
}

TEST(CardPictures, ALeftOutLineQuotesAtMostTheStartOfALongEntryName) {
  const std::string name = std::string(300, 'd') + "/na_00_basic_a_n_1.png";
  TempFolder folder;
  TestZip zip;
  zip.add(name, "no picture at all");
  zip.write(folder / "cards.zip");
  std::filesystem::create_directory(folder / "commons-cards");
  auto run = run_card_step(folder / "cards.zip", folder / "commons-cards");
  ASSERT_EQ(run.left_out.size(), 1u);
  // The quote stops after 160 bytes, and the dots stand after the closing quotation mark. The name
  // has 300 letters before its slash, so the quote does not reach the file name.
  EXPECT_EQ(run.left_out[0], "Card picture at archive entry \"" + std::string(160, 'd') +
                                 "\"... left out: it is not a PNG or JPEG picture whose size can be read");
}

TEST(CardPictures, EntryNamesCannotWriteOutsideTheCardFolder) {
  const std::string picture = make_png(8, 8);
  TempFolder folder;
  // The card folder lies two levels below the temporary folder, so an entry climbing by ../ or
  // ../../ would land where the checks below can see it.
  const auto data_dir = folder / "data";
  std::filesystem::create_directories(data_dir / "commons-cards");
  TestZip zip;
  // Only the last component of an entry name counts, and the file is named after the card it
  // stands for. So ../../na_00_basic_a_n_1.png is written inside the card folder, while
  // outside.png and escaped.png name no card and are skipped.
  zip.add("../../na_00_basic_a_n_1.png", picture)
      .add("../outside.png", picture)
      .add((folder / "escaped.png").string(), picture)
      .add("/" + (folder / "na_00_basic_a_n_2.png").string().substr(1), picture)
      .add_link("na_00_basic_a_n_3.png", (folder / "link-target.png").string())
      .add("..\\..\\na_00_basic_a_n_4.png", picture);
  zip.write(folder / "cards.zip");

  auto run = run_card_step(folder / "cards.zip", data_dir / "commons-cards");
  ASSERT_TRUE(run.sizes.ok()) << run.sizes.error();

  EXPECT_EQ(testing::entries_of(folder.path()), (std::set<std::string>{"cards.zip", "data"}));
  EXPECT_EQ(testing::entries_of(data_dir), (std::set<std::string>{"commons-cards"}));
  EXPECT_EQ(testing::entries_of(data_dir / "commons-cards"),
            (std::set<std::string>{"na_00_basic_a_n_1.png", "na_00_basic_a_n_2.png", "na_00_basic_a_n_4.png"}));
  // The link entry holds a path, not a picture: it is left out, and never becomes a link.
  EXPECT_EQ(run.left_out, (std::vector<std::string>{"Card picture at archive entry \"na_00_basic_a_n_3.png\" left out: "
                                                    "it is not a PNG or JPEG picture whose size can be read"}));
  // symlink_status does not follow a link. The link's target does not exist, so a plain
  // exists(path) would answer false even with the link there.
  EXPECT_FALSE(
      std::filesystem::exists(std::filesystem::symlink_status(data_dir / "commons-cards" / "na_00_basic_a_n_3.png")));
}

TEST(CardPictures, EntriesLargerThanTheLimitOrThanTheirDeclaredSizeAreLeftOut) {
  ASSERT_EQ(card_picture_size_limit, 32u * 1024 * 1024);
  const std::string picture = make_png(64, 64);
  const std::string too_large = "Card picture at archive entry \"na_00_basic_a_n_1.png\" left out: it declares ";
  struct Case {
    std::string description;
    std::uint32_t declared;
    std::string failure;   // the step's text; empty when it succeeds
    std::string left_out;  // the console line; empty when none
  };
  // The declared size is judged first and the data only after it. 33554432 bytes are within the
  // limit, so the entry is read and found too short; 33554433 are refused on the number alone.
  // Declaring 100 bytes passes the first check, and the surplus data then ends the read.
  const std::vector<Case> cases = {
      // Within the card's limit, so it is read: the ZIP reader then finds the data ending early.
      {"declares the limit", 32u * 1024 * 1024, "",
       "Card picture at archive entry \"na_00_basic_a_n_1.png\" left out: it cannot be read: Archive entry "
       "\"na_00_basic_a_n_1.png\" ends before its declared size"},
      {"declares a byte more than the limit", 32u * 1024 * 1024 + 1, "",
       too_large + "33554433 bytes, more than the 33554432 bytes that a card picture may have"},
      {"declares 256 MiB of zeros", 256u * 1024 * 1024, "",
       too_large + "268435456 bytes, more than the 33554432 bytes that a card picture may have"},
      {"declares far more than the limit", 0xFFFFFFF0u, "",
       too_large + "4294967280 bytes, more than the 33554432 bytes that a card picture may have"},
      {"holds more than it declares", 100, "",
       "Card picture at archive entry \"na_00_basic_a_n_1.png\" left out: it cannot be read: Archive entry "
       "\"na_00_basic_a_n_1.png\" holds more than its declared size"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    TempFolder folder;
    TestZip zip;
    zip.add("na_00_basic_a_n_1.png", picture).add("na_00_basic_a_n_2.png", picture);
    zip.write(folder / "cards.zip");
    // Only the declared size is changed, after the archive is written; the data stays the same
    // small picture.
    testing::set_declared_size(folder / "cards.zip", "na_00_basic_a_n_1.png", test.declared);
    std::filesystem::create_directory(folder / "commons-cards");

    auto run = run_card_step(folder / "cards.zip", folder / "commons-cards");
    if (test.failure.empty()) {
      ASSERT_TRUE(run.sizes.ok()) << run.sizes.error();
      EXPECT_EQ(run.left_out, std::vector<std::string>{test.left_out});
      // The failed entry must leave no partial file behind, and card 2 after it is written as
      // usual.
      EXPECT_EQ(testing::entries_of(folder / "commons-cards"), (std::set<std::string>{"na_00_basic_a_n_2.png"}));
    } else {
      ASSERT_FALSE(run.sizes.ok());
      EXPECT_EQ(run.sizes.error(), test.failure);
      EXPECT_TRUE(testing::entries_of(folder / "commons-cards").empty());
    }
  }
}

TEST(CardPictures, AnArchiveWhoseChosenPicturesDeclareMoreThanTheWriteLimitIsRefusedBeforeAnythingIsWritten) {
  // Round sizes make the sums easy to follow: 1000 + 2000 + 3000 = 6000. All three pictures have 8
  // x 8 pixels, so only the padding differs.
  const std::string one = png_of_size(8, 1000);
  const std::string two = png_of_size(8, 2000);
  const std::string three = png_of_size(8, 3000);
  struct Case {
    std::string description;
    std::vector<std::pair<std::string, std::string>> entries;
    std::uint64_t limit;
    std::set<std::string> written;
    std::uint64_t refused_total;  // what the refusal names; 0 when the step succeeds
  };
  // The sum covers just the entries that would be written. 6000 passes against a limit of 6000 and
  // fails against 5999. A card offered at 1000 and 2000 bytes counts 2000, not 3000; a card
  // offered at 1000 and 3000 counts 3000, one more than 2999.
  const std::vector<Case> cases = {
      {"all fit exactly",
       {{"na_00_basic_a_n_1.png", one}, {"na_00_basic_a_n_2.png", two}, {"na_00_basic_a_n_3.png", three}},
       6000,
       {"na_00_basic_a_n_1.png", "na_00_basic_a_n_2.png", "na_00_basic_a_n_3.png"},
       0},
      {"the third would pass the limit: none is written",
       {{"na_00_basic_a_n_1.png", one}, {"na_00_basic_a_n_2.png", two}, {"na_00_basic_a_n_3.png", three}},
       5999,
       {},
       6000},
      {"a version replaced by a larger one counts nothing",
       {{"na_00_basic_a_n_1.png", one}, {"cards/na_00_basic_a_n_1.png", two}},
       2000,
       {"na_00_basic_a_n_1.png"},
       0},
      {"the larger version counts whole",
       {{"na_00_basic_a_n_1.png", one}, {"cards/na_00_basic_a_n_1.png", three}},
       2999,
       {},
       3000},
      {"skipped entries count nothing",
       {{"na_00_basic_a_n_1.png", two}, {"cards/na_00_basic_a_n_1.png", one}, {"readme.png", three}},
       2000,
       {"na_00_basic_a_n_1.png"},
       0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    TempFolder folder;
    TestZip zip;
    for (const auto& [name, bytes] : test.entries) zip.add(name, bytes, TestZip::Method::Store);
    zip.write(folder / "cards.zip");
    std::filesystem::create_directory(folder / "commons-cards");

    auto result = run_card_step(folder / "cards.zip", folder / "commons-cards", embedded_art_game_data(), test.limit);
    if (test.refused_total == 0) {
      EXPECT_TRUE(result.sizes.ok()) << result.sizes.error();
    } else {
      ASSERT_FALSE(result.sizes.ok());
      EXPECT_EQ(result.sizes.error(), "Card pictures in the archive declare " + std::to_string(test.refused_total) +
                                          " bytes, more than the " + std::to_string(test.limit) +
                                          " bytes that one installation may write");
    }
    // On a refusal the folder must be empty: the sum is made before the first write, and
    // run_card_step keeps whatever was written, so a file written too early would show.
    EXPECT_EQ(testing::entries_of(folder / "commons-cards"), test.written);
  }
}

TEST(CardPictures, AnEntryTooLargeToBeKeptCountsNothingToTheWriteLimit) {
  TempFolder folder;
  const std::string picture = png_of_size(8, 1000);
  TestZip zip;
  zip.add("na_00_basic_a_n_1.png", picture, TestZip::Method::Store)
      .add("na_00_basic_a_n_2.png", picture, TestZip::Method::Store);
  zip.write(folder / "cards.zip");
  // 64 MiB is past the 32 MiB that a picture may declare. The entry is left out of the sum, which
  // leaves the 1000 bytes of card 2 against a limit of 1000.
  testing::set_declared_size(folder / "cards.zip", "na_00_basic_a_n_1.png", 64u * 1024 * 1024);
  std::filesystem::create_directory(folder / "commons-cards");

  auto run = run_card_step(folder / "cards.zip", folder / "commons-cards", embedded_art_game_data(), 1000);
  ASSERT_TRUE(run.sizes.ok()) << run.sizes.error();
  EXPECT_EQ(run.left_out.size(), 1u);
  EXPECT_EQ(testing::entries_of(folder / "commons-cards"), (std::set<std::string>{"na_00_basic_a_n_2.png"}));
}

/// A real JPEG whose frame header is changed to declare the size.
std::string jpeg_declaring(std::uint16_t width, std::uint16_t height) {
  std::string jpeg = make_jpeg(16, 16);
  // FF C0 marks a baseline frame header. Two bytes of length and one of sample precision follow
  // the marker, so the height starts at offset 5 and the width at offset 7.
  const std::size_t frame = jpeg.find("\xFF\xC0");
  if (frame == std::string::npos) throw std::runtime_error("no baseline frame header");
  // Both values are big-endian, height first: a width of 4097 is 0x1001 and becomes the bytes 0x10
  // and 0x01.
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height & 0xFF);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width & 0xFF);
  return jpeg;
}

TEST(CardPictures, APictureBeyondWhatACardCanBeIsLeftOutNamingItsEntry) {
  // The limits are pinned because the texts below spell them out: 2048 x 4096 = 8388608 pixels,
  // and 20 scans.
  ASSERT_EQ(card_picture_pixel_limit, 2048u * 4096u);
  ASSERT_EQ(picture_scan_limit, 20u);
  const std::string entry = "kestrava_commons_re/cards/na_00_basic_a_n_2.png";
  const std::string line = "Card picture at archive entry \"" + entry + "\" left out: ";
  const std::string not_sized = line + "it is not a PNG or JPEG picture whose size can be read";
  struct Case {
    std::string description;
    std::string bytes;
    std::string left_out;  // empty when the picture is written
  };
  // The pixel limit is on the product, so 2048 x 4096 and 4096 x 2048 both pass, while 4097 x 2048
  // = 8390656 does not. The PNG of 2000000 x 1 is far below that product but wider than the
  // 1000000 columns that libpng accepts by default, so it is refused as unreadable and not for its
  // pixels.
  const std::vector<Case> cases = {
      {"PNG at the pixel limit", testing::png_declaring_size(2048, 4096), ""},
      {"PNG one row past it", testing::png_declaring_size(2048, 4097),
       line + "it declares 2048 x 4097 pixels, more than the 8388608 pixels that a card picture may have"},
      {"PNG of 16-bit samples, 8192 x 8192", testing::png_declaring_size(8192, 8192, 16),
       line + "it declares 8192 x 8192 pixels, more than the 8388608 pixels that a card picture may have"},
      {"JPEG at the pixel limit", jpeg_declaring(4096, 2048), ""},
      {"JPEG one column past it", jpeg_declaring(4097, 2048),
       line + "it declares 4097 x 2048 pixels, more than the 8388608 pixels that a card picture may have"},
      {"JPEG declaring the most its format allows", jpeg_declaring(65500, 65500),
       line + "it declares 65500 x 65500 pixels, more than the 8388608 pixels that a card picture may have"},
      {"JPEG of 20 scans", testing::jpeg_of_scans(64, 64, 20), ""},
      {"JPEG of 21 scans", testing::jpeg_of_scans(64, 64, 21),
       line + "it has 21 scans, more than the 20 that a card picture may have"},
      // What the header readers cannot size, the web view would size by decoders of its own.
      {"bytes of no picture format", "plain text under a picture's name", not_sized},
      {"BMP declaring 16000 x 16000 pixels", "BM" + std::string(52, '\x40'), not_sized},
      {"PNG whose header cannot be read", testing::png_signature() + "not a header", not_sized},
      {"PNG wider than libpng reads", testing::png_declaring_size(2000000, 1), not_sized},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    const std::string first = make_png(8, 8);
    TestZip zip;
    // The tested entry lies between two good ones, so a step that stopped at it would lose card 3.
    zip.add("na_00_basic_a_n_1.png", first).add(entry, test.bytes).add("na_00_basic_a_n_3.png", first);
    auto result = extract(zip);
    ASSERT_TRUE(result.sizes.ok()) << result.sizes.error();
    std::map<std::string, std::string> files = {{"na_00_basic_a_n_1.png", first}, {"na_00_basic_a_n_3.png", first}};
    if (test.left_out.empty()) {
      files["na_00_basic_a_n_2.png"] = test.bytes;
      EXPECT_TRUE(result.left_out.empty());
    } else {
      EXPECT_EQ(result.left_out, std::vector<std::string>{test.left_out});
    }
    // The others are written all the same.
    EXPECT_EQ(result.files, files);
  }
}

TEST(CardPictures, ADefectiveCardTableEndsTheStepBeforeAnyEntry) {
  TestZip zip;
  zip.add("na_00_basic_a_n_1.png", make_png(8, 8));
  ArtGameData game_data = embedded_art_game_data();
  // Each card must map to a list of names. One card with a string in its place makes the whole
  // table unreadable.
  game_data.card_names_json = R"({"na_00_basic_a_n_1": "not a list"})";
  auto result = extract(zip, game_data);
  ASSERT_FALSE(result.sizes.ok());
  EXPECT_NE(result.sizes.error().find("type must be array"), std::string::npos) << result.sizes.error();
  // The table is read before the entries, so even the good picture in the archive is not written.
  EXPECT_TRUE(result.files.empty());
}

}  // namespace
}  // namespace zephlora
