// One installation run: the marker, the archive in the Downloads folder, the failures of the run, and the
// temporary folder that never outlives it.
#include "artwork/install_commons_art.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <thread>

#include "../support/jpeg_writer.h"
#include "../support/png_chunks.h"
#include "artwork/card_name_table.h"
#include "files/temporary_folder.h"
#include "install_fixture.h"
#include "local_http_server.h"
#include "test_pictures.h"
#include "test_zip.h"

namespace zephlora {
namespace {

using testing::entries_of;
using testing::InstallFixture;
using testing::make_png;
using testing::read_file;
using testing::TestZip;
using testing::write_file;

// This entry is expected to be installed as portrait_01.png, so both the folder and the number in
// the file name matter.
const std::string tarot_01 = "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_01.png";

// Builds a small archive that installs completely: one card stored under its key, one stored under
// its English name, and one portrait. It is returned by value, so a test can add entries before
// writing it.
TestZip art_archive() {
  TestZip zip;
  zip.add("kestrava_commons_re/cards/na_00_basic_a_n_1.png", make_png(40, 56))
      .add("kestrava_commons_re/cards/Oath Sable.jpg", testing::make_jpeg(40, 56))
      .add(tarot_01, make_png(156, 192));
  return zip;
}

// What art_archive() must leave in the card folder. "Oath Sable.jpg" arrives as
// na_00_basic_a_n_2.jpg: the name is translated to its key while the extension stays. Comparing
// whole sets means an unexpected extra file fails a test just as a missing one does.
const std::set<std::string> installed_files = {".index-v3", "na_00_basic_a_n_1.png", "na_00_basic_a_n_2.jpg",
                                               "portrait_01.png"};

TEST(InstallCommonsArt, TheArchiveInDownloadsInstallsWithOnlyTheUnpackEvent) {
  InstallFixture fixture;
  art_archive().write(fixture.downloads / "kestrava_commons_re.zip");

  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  // -1 is the unpack event. A download would put a 0 in front of it, so a lone -1 also shows that
  // the local archive was used.
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({-1}));
  EXPECT_EQ(entries_of(fixture.card_folder), installed_files);
  EXPECT_EQ(read_file(fixture.card_folder / ".index-v3"), "3");
  EXPECT_TRUE(fixture.temporary_folders().empty());
  // While the archive was read, the run's temporary folder stood in the data folder, empty.
  ASSERT_EQ(fixture.shell.data_folder_at_event.size(), 1u);
  const auto& during = fixture.shell.data_folder_at_event[0];
  // The listing includes paths inside folders, so a file in the temporary folder would add a
  // second name starting with ".tmp". A count of one therefore proves both that the folder exists
  // and that it is empty.
  EXPECT_EQ(std::ranges::count_if(during, [](const std::string& name) { return name.starts_with(".tmp"); }), 1);
}

TEST(InstallCommonsArt, APortraitOfPrintersInksInstallsLikeAnyOther) {
  // A CMYK JPEG as Photoshop saves it, under the entry's .png name.
  InstallFixture fixture;
  TestZip zip;
  zip.add("kestrava_commons_re/cards/na_00_basic_a_n_1.png", make_png(40, 56))
      .add("kestrava_commons_re/cards/Oath Sable.jpg", testing::make_jpeg(40, 56))
      .add(tarot_01, testing::make_ink_jpeg(156, 192, testing::gradient(156, 192, 4), testing::InkJpeg::Adobe));
  zip.write(fixture.downloads / "kestrava_commons_re.zip");

  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(entries_of(fixture.card_folder), installed_files);
  // The source picture has four ink channels. Three in the installed file show that it was
  // converted and not copied through.
  EXPECT_EQ(testing::picture_info(read_file(fixture.card_folder / "portrait_01.png")).channels, 3);
}

TEST(InstallCommonsArt, TheMarkerEndsTheRunAtOnceWhateverItIs) {
  // The run must test for the marker's existence and not its type or content, so an empty folder
  // of that name counts as much as a file.
  for (bool as_folder : {false, true}) {
    SCOPED_TRACE(as_folder ? "marker is an empty folder" : "marker is a file");
    InstallFixture fixture;
    std::filesystem::create_directories(fixture.card_folder);
    if (as_folder) {
      std::filesystem::create_directory(fixture.card_folder / ".index-v3");
    } else {
      write_file(fixture.card_folder / ".index-v3", "3");
    }
    art_archive().write(fixture.downloads / "kestrava_commons_re.zip");

    Status status = fixture.run();
    ASSERT_TRUE(status.ok()) << status.error();
    EXPECT_TRUE(fixture.shell.events.empty());
    EXPECT_EQ(entries_of(fixture.card_folder), (std::set<std::string>{".index-v3"}));
    // The card folder is the data folder's sole entry, so the run left no temporary folder behind
    // either, although a usable archive was waiting in Downloads.
    EXPECT_EQ(entries_of(fixture.data_dir), (std::set<std::string>{"commons-cards"}));
  }
}

TEST(InstallCommonsArt, AFolderNamedLikeTheArchiveIsIgnoredAndTheArchiveDownloaded) {
  InstallFixture fixture;
  std::filesystem::create_directories(fixture.downloads / "kestrava_commons_re.zip");
  // The served archive is written outside the fixture's folders. In Downloads it would collide
  // with the folder of the same name and the run would have a local candidate.
  testing::TempFolder scratch;
  art_archive().write(scratch / "served.zip");
  testing::LocalHttpServer server({.body = read_file(scratch / "served.zip")});
  fixture.sources.archive_url = server.url();

  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(server.requests(), 1);
  // 0 is reported for the download and -1 for the unpacking, in that order.
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({0, -1}));
  EXPECT_EQ(entries_of(fixture.card_folder), installed_files);
  EXPECT_TRUE(fixture.temporary_folders().empty());
  // At −1 the download sat in the run's temporary folder.
  const auto& during = fixture.shell.data_folder_at_event.back();
  EXPECT_EQ(
      std::ranges::count_if(
          during, [](const std::string& name) { return name.starts_with(".tmp") && name.ends_with("/download.zip"); }),
      1);
}

TEST(InstallCommonsArt, FailuresEndTheRunWithTheirTextsAndLeaveNoTemporaryFolder) {
  struct Case {
    // Each case gets a fresh fixture, changed by prepare before the run. The text is searched for
    // as a part of the error, because the full messages can contain paths that differ from run to
    // run. The expected events show how far the run came: an empty array means that it ended
    // before unpacking was announced.
    std::string description;
    std::function<void(InstallFixture&)> prepare;
    std::string text;
    nlohmann::json events;
  };
  const std::vector<Case> cases = {
      {"archive in Downloads that is not a ZIP",
       [](InstallFixture& fixture) { write_file(fixture.downloads / "kestrava_commons_re.zip", "PNG? no, text"); },
       "cannot be used: Not a zip archive", nlohmann::json::array({-1})},
      {"archive without a recognised card",
       [](InstallFixture& fixture) {
         TestZip zip;
         // The portrait here is usable, so the case shows that portraits alone do not make an
         // installation: at least one card must be recognised.
         zip.add("kestrava_commons_re/cards/Crown Sable.png", make_png(8, 8)).add(tarot_01, make_png(156, 192));
         zip.write(fixture.downloads / "kestrava_commons_re.zip");
       },
       "No recognized cards in Commons archive", nlohmann::json::array({-1})},
      {"card-art folder blocked by a file",
       [](InstallFixture& fixture) {
         art_archive().write(fixture.downloads / "kestrava_commons_re.zip");
         // A plain file stands where the card folder should be. The run has to notice this before
         // it announces unpacking, hence the empty event list, even though the archive itself is
         // good.
         write_file(fixture.card_folder, "a file");
       },
       "Not a directory", nlohmann::json::array()},
      {"no archive in Downloads and no server", [](InstallFixture&) {},
       "The card-art download failed: ", nlohmann::json::array()},
      {"archive whose every card is left out",
       [](InstallFixture& fixture) {
         TestZip zip;
         // The card's name is recognised but its data is encrypted, so no card remains. The
         // expected text goes on to name the archive in brackets, which the case with an
         // unrecognised name does not ask for.
         zip.add_encrypted("na_00_basic_a_n_1.png", make_png(8, 8)).add(tarot_01, make_png(156, 192));
         zip.write(fixture.downloads / "kestrava_commons_re.zip");
       },
       "No recognized cards in Commons archive (the card-art archive \"", nlohmann::json::array({-1})},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    InstallFixture fixture;
    test.prepare(fixture);
    Status status = fixture.run();
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find(test.text), std::string::npos) << status.error();
    EXPECT_EQ(fixture.progress(), test.events);
    EXPECT_TRUE(fixture.temporary_folders().empty());
    // In one case the card folder is a plain file, so the marker's path runs through a non-folder.
    // The error_code overload keeps such a lookup from throwing out of the test.
    std::error_code ignored;
    EXPECT_FALSE(std::filesystem::exists(fixture.card_folder / ".index-v3", ignored));
  }
}

TEST(InstallCommonsArt, CardNamesThatShareOneEntrysDataAreRefusedBeforeAnythingIsWritten) {
  // One entry of zeros that deflate to about a thousandth of their size, and three more names in the
  // directory pointing at the same data: unpacked, each would be written in full.
  InstallFixture fixture;
  const auto archive = fixture.downloads / "kestrava_commons_re.zip";
  TestZip zip;
  // Four names for 4 MiB of data would unpack to 16 MiB from an archive of a few kilobytes.
  zip.add("na_00_basic_a_n_1.png", std::string(4 * 1024 * 1024, '\0'));
  zip.write(archive);
  // The extra names are patched in after writing, because entries added in the ordinary way would
  // each carry data of their own.
  testing::add_names_for_first_entry(archive,
                                     {"na_00_basic_a_n_2.png", "na_00_basic_a_n_3.png", "na_00_basic_a_n_4.png"});

  Status status = fixture.run();
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error(), "The card-art archive \"" + archive.string() +
                                "\" cannot be used: Archive entries claim more data than the archive's " +
                                std::to_string(std::filesystem::file_size(archive)) +
                                " bytes hold: entries overlap or run past its end");
  // Unpacking is announced before the directory is checked, so the refusal still follows one -1
  // event.
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({-1}));
  EXPECT_TRUE(entries_of(fixture.card_folder).empty());
  EXPECT_TRUE(fixture.temporary_folders().empty());
}

TEST(InstallCommonsArt, EntriesOfOneNameWithDataOfTheirOwnStillInstallTheLargest) {
  InstallFixture fixture;
  const auto archive = fixture.downloads / "kestrava_commons_re.zip";
  const std::string small = make_png(8, 8);
  const std::string large = make_png(40, 56);
  // Unlike the shared-data case above, each of these entries has its own bytes, so the overlap
  // check must let the archive pass even when the names are equal.
  TestZip zip;
  zip.add("cards/na_00_basic_a_n_1.png", small, TestZip::Method::Store)
      .add("cards/na_00_basic_a_n_2.png", large, TestZip::Method::Store);
  zip.write(archive);
  // The duplicate is made by renaming inside the finished file. The old and new names have the
  // same length, so nothing else in the archive has to move.
  testing::rename_entry(archive, "cards/na_00_basic_a_n_2.png", "cards/na_00_basic_a_n_1.png");

  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(entries_of(fixture.card_folder), (std::set<std::string>{".index-v3", "na_00_basic_a_n_1.png"}));
  // Cards are installed byte for byte, so comparing with the larger source picture shows which of
  // the two entries won.
  EXPECT_EQ(read_file(fixture.card_folder / "na_00_basic_a_n_1.png"), large);
}

/// Uses up every file descriptor the process may open while `work` runs, so that opening a file fails
/// even for the superuser.
template <class Work>
auto with_descriptors_exhausted(Work work) {
  // Kept so that the soft limit can be put back exactly. The hard limit is left alone, which is
  // what permits an unprivileged process to raise the soft one again.
  rlimit previous{};
  ::getrlimit(RLIMIT_NOFILE, &previous);
  rlimit lowered = previous;
  // A low ceiling keeps the loop below short, whatever limit the system normally grants.
  lowered.rlim_cur = 256;
  ::setrlimit(RLIMIT_NOFILE, &lowered);
  std::vector<int> taken;
  // Opens until the first failure, which is the point at which no descriptor is free. The failed
  // open returns -1 and is not stored, so the vector holds valid descriptors alone.
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(fd);
  // The result is held in a variable because the descriptors must be released before the caller
  // continues: its assertions may need to open files. The work therefore has to return a value.
  auto result = work();
  for (int fd : taken) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &previous);
  return result;
}

TEST(InstallCommonsArt, AnArchiveInDownloadsThatCannotBeOpenedFailsWithoutADownload) {
  InstallFixture fixture;
  art_archive().write(fixture.downloads / "kestrava_commons_re.zip");
  // The fixture and the archive are made beforehand, since creating them needs descriptors. Just
  // the run itself happens under the shortage.
  Status status = with_descriptors_exhausted([&] { return fixture.run(); });
  ASSERT_FALSE(status.ok());
  const std::string archive = (fixture.downloads / "kestrava_commons_re.zip").string();
  EXPECT_EQ(status.error(), "The card-art archive \"" + archive +
                                "\" cannot be opened: Too many open files at path \"" + archive + "\"");
  // Not even a 0 was reported: an archive that is present but cannot be opened ends the run and
  // does not fall back to a download.
  EXPECT_TRUE(fixture.shell.events.empty());
  EXPECT_TRUE(fixture.temporary_folders().empty());
}

TEST(InstallCommonsArt, AfterTheMarkerIsDeletedTheNextRunInstallsAgainOverThePictures) {
  InstallFixture fixture;
  art_archive().write(fixture.downloads / "kestrava_commons_re.zip");
  ASSERT_TRUE(fixture.run().ok());
  // Two kinds of change are prepared: a picture that the archive also contains, and one under a
  // card key that the archive lacks. A reinstallation must replace the first and keep the second.
  write_file(fixture.card_folder / "na_00_basic_a_n_1.png", "changed by hand");
  write_file(fixture.card_folder / "na_00_basic_a_n_7.png", "a picture of the player's");

  ASSERT_TRUE(fixture.run().ok());
  EXPECT_EQ(read_file(fixture.card_folder / "na_00_basic_a_n_1.png"), "changed by hand");  // marker still there

  std::filesystem::remove(fixture.card_folder / ".index-v3");
  ASSERT_TRUE(fixture.run().ok());
  // A PNG file starts with one non-letter byte followed by "PNG", so characters 1 to 3 identify
  // the restored picture.
  EXPECT_EQ(read_file(fixture.card_folder / "na_00_basic_a_n_1.png").substr(1, 3), "PNG");
  EXPECT_EQ(read_file(fixture.card_folder / "na_00_basic_a_n_7.png"), "a picture of the player's");
  // Three runs but two unpack events: the middle run stopped at the marker.
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({-1, -1}));
}

/// The bytes this process has handed to write(2) and its kin so far (/proc/self/io "wchar").
std::uint64_t bytes_written_by_process() {
  std::istringstream io(read_file("/proc/self/io"));
  std::string field;
  std::uint64_t value = 0;
  // The file is a sequence of "name: number" pairs, so each turn reads one pair, and the colon
  // stays part of the name. If the field is absent the function returns 0.
  while (io >> field >> value) {
    if (field == "wchar:") return value;
  }
  return 0;
}

TEST(InstallCommonsArt, PicturesThatCannotBeReadOrDecodedAreLeftOutAndTheRestInstalls) {
  // Two pictures are sound, tarot_01 and the first card. The other four fail in different ways: a
  // JPEG without its last 200 bytes, a portrait with a wrong checksum, a PNG marked as animated,
  // and a card with damaged data.
  const std::string card = make_png(40, 56);
  const std::string jpeg = testing::make_jpeg(78, 96);
  const std::string tarot_02 = "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_02.png";
  const std::string tarot_03 = "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_03.png";
  const std::string tarot_04 = "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_04.png";
  const std::string broken_card = make_png(20, 20);
  InstallFixture fixture;
  const auto archive = fixture.downloads / "kestrava_commons_re.zip";
  TestZip zip;
  // The entries to be damaged are stored uncompressed, so their picture bytes appear unchanged in
  // the archive and can be found there. The acTL chunk is what marks a PNG as animated; its data
  // is built with an explicit length of 8 because it contains zero bytes, at which a plain literal
  // would end.
  zip.add("na_00_basic_a_n_1.png", card)
      .add("na_00_basic_a_n_2.png", broken_card, TestZip::Method::Store)
      .add(tarot_01, make_png(156, 192))
      .add(tarot_02, jpeg.substr(0, jpeg.size() - 200))
      .add(tarot_03, make_png(156, 192), TestZip::Method::Store)
      .add(tarot_04, testing::png_of_rows(78, 96, 8, 0, std::string(78 * 96, '\x40'),
                                          testing::png_chunk("acTL", std::string("\0\0\0\2\0\0\0\0", 8))));
  zip.write(archive);
  // Overwrites 16 bytes starting 40 before the picture's end. This happens after the archive was
  // written, so the recorded checksum still belongs to the undamaged data.
  testing::corrupt_file_bytes(archive, broken_card.substr(broken_card.size() - 40, 16));
  // The reverse of the line above: the data stays intact and the recorded checksum is replaced.
  // Both must be reported as a CRC error.
  testing::set_crc(archive, tarot_03, 7);

  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(entries_of(fixture.card_folder),
            (std::set<std::string>{".index-v3", "na_00_basic_a_n_1.png", "portrait_01.png"}));
  // The order is part of the expectation. Portraits come before cards, and the portraits rejected
  // on reading or as animated come before the one that fails to decode, although tarot_02 precedes
  // them in the archive.
  EXPECT_EQ(fixture.left_out,
            (std::vector<std::string>{
                "Portrait at archive entry \"" + tarot_03 + "\" left out: it cannot be read: CRC error",
                "Portrait at archive entry \"" + tarot_04 +
                    "\" left out: it is an animated PNG, and a portrait picture is one still picture",
                "Portrait at archive entry \"" + tarot_02 +
                    "\" left out: it does not decode: Format error decoding image: Premature end of JPEG file",
                "Card picture at archive entry \"na_00_basic_a_n_2.png\" left out: it cannot be read: CRC error",
            }));
}

TEST(InstallCommonsArt, ARunThatFailsHasWrittenNothing) {
  // Portraits that decode, and no card that can be kept: the run fails, and it has made its portraits
  // without writing one of them.
  InstallFixture fixture;
  const auto archive = fixture.downloads / "kestrava_commons_re.zip";
  TestZip zip;
  // Both card names are recognised but neither entry can be used: one is encrypted, the other is a
  // megabyte of text. The nine good portraits added below give the run something that it could
  // wrongly write early.
  zip.add_encrypted("na_00_basic_a_n_1.png", make_png(40, 56))
      .add("na_00_basic_a_n_2.png", std::string(1024 * 1024, 'x'));
  for (int id = 1; id <= 9; ++id) {
    zip.add("kestrava_commons_re/old_series/kestrava_na/tarots/tarot_0" + std::to_string(id) + ".png",
            testing::make_png(156, 192));
  }
  zip.write(archive);

  // The count is taken after the archive is on disk, because the counter covers the whole process
  // and would otherwise include the test's own writing.
  const std::uint64_t before = bytes_written_by_process();
  Status status = fixture.run();
  const std::uint64_t written = bytes_written_by_process() - before;
  ASSERT_FALSE(status.ok());
  EXPECT_TRUE(status.error().starts_with("No recognized cards in Commons archive")) << status.error();
  // No file's bytes: what the process writes besides (a wake-up of an event loop is 8 bytes) stays far
  // below one portrait of these.
  EXPECT_LT(written, 1024u);
  EXPECT_TRUE(entries_of(fixture.card_folder).empty());
  EXPECT_TRUE(fixture.temporary_folders().empty());
}

TEST(InstallCommonsArt, ACardOverALimitIsLeftOutWithOneLineAndTheRestInstalls) {
  // The header declares 4096 x 4096, which is 16,777,216 pixels. The expected message quotes the
  // declared size.
  const std::string big_card = testing::png_declaring_size(4096, 4096);
  InstallFixture fixture;
  TestZip zip;
  // Cards 1 and 5 are good and surround the three bad ones, so the test also shows that the run
  // carries on after a rejection. Card 3 begins with the signature of a BMP file under a .png
  // name: the content decides, not the extension. Card 4 is a small JPEG whose first scan is
  // repeated 2000 times.
  zip.add("kestrava_commons_re/cards/na_00_basic_a_n_1.png", make_png(40, 56))
      .add("kestrava_commons_re/cards/na_00_basic_a_n_2.png", big_card)
      .add("kestrava_commons_re/cards/na_00_basic_a_n_3.png", "BM" + std::string(60, '\x40'))
      .add("kestrava_commons_re/cards/na_00_basic_a_n_4.jpg",
           testing::jpeg_with_repeated_scan(64, 64, 2000, testing::RepeatedScan::First))
      .add("kestrava_commons_re/cards/na_00_basic_a_n_5.jpg", testing::make_jpeg(40, 56))
      .add(tarot_01, make_png(156, 192));
  zip.write(fixture.downloads / "kestrava_commons_re.zip");

  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(entries_of(fixture.card_folder),
            (std::set<std::string>{".index-v3", "na_00_basic_a_n_1.png", "na_00_basic_a_n_5.jpg", "portrait_01.png"}));
  const std::string line = "Card picture at archive entry \"kestrava_commons_re/cards/";
  ASSERT_EQ(fixture.left_out.size(), 3u);
  EXPECT_TRUE(fixture.left_out[0].starts_with(line + "na_00_basic_a_n_2.png\" left out: it declares 4096 x 4096"))
      << fixture.left_out[0];
  EXPECT_TRUE(fixture.left_out[1].starts_with(line + "na_00_basic_a_n_3.png\" left out: it is not a PNG or JPEG"))
      << fixture.left_out[1];
  EXPECT_TRUE(fixture.left_out[2].starts_with(line + "na_00_basic_a_n_4.jpg\" left out: it has "))
      << fixture.left_out[2];

  // The marker stands: the next start installs nothing and leaves nothing out.
  ASSERT_TRUE(fixture.run().ok());
  // The count is unchanged from the first run, so the rejected cards are not examined or reported
  // again while the marker exists.
  EXPECT_EQ(fixture.left_out.size(), 3u);
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({-1}));
}

TEST(InstallCommonsArt, TheCardWriteLimitHoldsThroughTheInstallation) {
  // Pins the default at 1 GiB, 1073741824 bytes, on which the numbers in the first block depend.
  ASSERT_EQ(card_picture_write_limit, 1024u * 1024 * 1024);
  const std::string card = make_png(40, 56);
  // 33 cards whose entries declare 32 MiB each, more than one installation may write: refused from the
  // directory, before any of them is read (their data, a small picture each, would not match).
  {
    InstallFixture fixture;
    const auto archive = fixture.downloads / "kestrava_commons_re.zip";
    // The names come from the embedded card table because unrecognised entries would not count as
    // card pictures, and the run would fail for a different reason.
    auto table = parse_card_name_table(embedded_art_game_data().card_names_json);
    ASSERT_TRUE(table.ok());
    std::vector<std::string> names;
    for (const auto& [key, card_names] : *table) {
      // 33 is the smallest count that goes over: 32 entries of 32 MiB come to exactly 1073741824
      // bytes, and 33 come to 1107296256, the figure in the expected message.
      if (names.size() < 33) names.push_back("cards/" + key + ".png");
    }
    TestZip zip;
    for (const std::string& name : names) zip.add(name, card);
    zip.write(archive);
    // The sizes are patched after writing, so the archive stays tiny while its directory claims
    // more than a gigabyte.
    for (const std::string& name : names) testing::set_declared_size(archive, name, 32u * 1024 * 1024);
    Status status = fixture.run();
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(status.error().ends_with(
        "cannot be used: Card pictures in the archive declare 1107296256 bytes, more than the 1073741824 bytes "
        "that one installation may write"))
        << status.error();
    EXPECT_TRUE(entries_of(fixture.card_folder).empty());
  }
  // The run's own limit is the one the card step keeps.
  {
    InstallFixture fixture;
    // One byte less than the two cards together, so the smallest possible excess must already be
    // refused.
    fixture.sources.card_write_limit = 2 * card.size() - 1;
    TestZip zip;
    zip.add("na_00_basic_a_n_1.png", card).add("na_00_basic_a_n_2.png", card);
    zip.write(fixture.downloads / "kestrava_commons_re.zip");
    Status status = fixture.run();
    ASSERT_FALSE(status.ok());
    EXPECT_TRUE(status.error().ends_with("Card pictures in the archive declare " + std::to_string(2 * card.size()) +
                                         " bytes, more than the " + std::to_string(2 * card.size() - 1) +
                                         " bytes that one installation may write"))
        << status.error();
    EXPECT_TRUE(entries_of(fixture.card_folder).empty());
  }
}

TEST(InstallCommonsArt, WithoutADownloadsFolderTheArchiveIsLookedUpInTheWorkingFolder) {
  InstallFixture fixture;
  // An unset Downloads folder makes the archive's path relative, which is why the test has to move
  // the working folder.
  fixture.sources.downloads_folder = std::nullopt;
  art_archive().write(fixture.root / "kestrava_commons_re.zip");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(fixture.root.path());
  Status status = fixture.run();
  // The working folder belongs to the whole process. It is restored before the first ASSERT, which
  // would leave the function on failure and strand later tests in a temporary folder.
  std::filesystem::current_path(previous);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({-1}));
}

TEST(InstallCommonsArt, EntriesThatCannotBecomePicturesAreNeverOpened) {
  // Encrypted entries under a password nobody knows: only opening them fails. None of them can become a
  // card picture or a portrait, so the run succeeds.
  InstallFixture fixture;
  TestZip zip = art_archive();
  // Each of the four fails a different condition: not a picture, a picture whose name is no card,
  // a macOS companion file whose name merely contains a card key, and a file in the portrait
  // folder without a portrait's name.
  zip.add_encrypted("kestrava_commons_re/readme.txt", "licence text")
      .add_encrypted("kestrava_commons_re/cover.png", make_png(8, 8))
      .add_encrypted("__MACOSX/kestrava_commons_re/cards/._na_00_basic_a_n_3.png", "resource fork")
      .add_encrypted("kestrava_commons_re/old_series/kestrava_na/tarots/notes.png", "not a tarot");
  zip.write(fixture.downloads / "kestrava_commons_re.zip");
  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(entries_of(fixture.card_folder), installed_files);

  // An encrypted entry that would become a card picture is left out with the ZIP reader's text.
  InstallFixture locked_card;
  TestZip with_locked_card = art_archive();
  // The counterpart to the archive above: this name is a card key, so the entry is opened, the
  // failure is reported, and the remaining pictures still install.
  with_locked_card.add_encrypted("kestrava_commons_re/cards/na_00_basic_a_n_3.png", make_png(8, 8));
  with_locked_card.write(locked_card.downloads / "kestrava_commons_re.zip");
  status = locked_card.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(entries_of(locked_card.card_folder), installed_files);
  EXPECT_EQ(locked_card.left_out, std::vector<std::string>{"Card picture at archive entry "
                                                           "\"kestrava_commons_re/cards/na_00_basic_a_n_3.png\" left "
                                                           "out: it cannot be read: No password provided"});
}

TEST(InstallCommonsArt, AStartingRunRemovesTheScratchFoldersOfEarlierRunsOnly) {
  InstallFixture fixture;
  art_archive().write(fixture.downloads / "kestrava_commons_re.zip");
  const auto& data = fixture.data_dir;
  // Left by runs that were cut short: with a partial download, or before the download began.
  write_file(data / ".tmpAb3dE9" / "download.zip", "partial");
  // An empty folder counts as left over too, since a run can stop before its download file exists.
  std::filesystem::create_directory(data / ".tmpZZZZZZ");
  // Not ours, or not only ours: left alone.
  write_file(data / ".tmpKeep01" / "notes.txt", "the player's");
  // This folder does contain a download.zip, but the second file beside it means that it is not
  // purely a run's scratch folder, so neither file may be touched.
  write_file(data / ".tmpKeep02" / "download.zip", "partial");
  write_file(data / ".tmpKeep02" / "more.txt", "the player's");
  // The next lines each break one condition: this one is a file and not a folder, then a suffix of
  // five characters instead of six, then six characters that are not all letters or digits.
  write_file(data / ".tmpFile00", "a file named like a folder of ours");
  write_file(data / ".tmp12345" / "download.zip", "five characters only");
  write_file(data / ".tmp-_aaaa" / "download.zip", "not letters or digits");
  write_file(fixture.root / "elsewhere" / "download.zip", "behind a link");
  // The link has a matching name and its target holds nothing but a download.zip. Following it
  // would delete a file outside the data folder, so the link must be recognised as such and left.
  std::filesystem::create_directory_symlink(fixture.root / "elsewhere", data / ".tmpLink00");
  // A run that is still going, in this process.
  auto running = TemporaryFolder::create_in(data);
  ASSERT_TRUE(running.ok()) << running.error();
  write_file(running->path() / "download.zip", "arriving");

  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  const std::string running_name = running->path().filename().string();
  // Of the prepared entries, .tmpAb3dE9 and .tmpZZZZZZ are gone, and so is the folder that this
  // run made for itself.
  EXPECT_EQ(entries_of(data), (std::set<std::string>{"commons-cards", ".tmpKeep01", ".tmpKeep02", ".tmpFile00",
                                                     ".tmp12345", ".tmp-_aaaa", ".tmpLink00", running_name}));
  EXPECT_EQ(read_file(fixture.root / "elsewhere" / "download.zip"), "behind a link");
  EXPECT_EQ(read_file(running->path() / "download.zip"), "arriving");

  // A run whose marker says the art is installed changes nothing, stale folders included.
  write_file(data / ".tmpAb3dE9" / "download.zip", "partial");
  ASSERT_TRUE(fixture.run().ok());
  // The marker is checked before the clean-up, so a stale folder survives a run that has nothing
  // to install.
  EXPECT_TRUE(std::filesystem::exists(data / ".tmpAb3dE9"));
}

TEST(InstallCommonsArt, FoldersOfRunsStillGoingAreRemovedAtExit) {
  // The program ends without waiting for a download: what the run holds goes with the process.
  InstallFixture fixture;
  // The server stops after 1000 of 100000 bytes, which keeps the download unfinished and its
  // temporary folder in use while the test looks at it.
  testing::LocalHttpServer server({.body = std::string(100000, 'z'), .stall_after = 1000});
  fixture.sources.archive_url = server.url();
  // The short stall limit lets the download give up by itself, so that the join at the end
  // returns.
  fixture.sources.stall = StallLimit{1024, std::chrono::seconds(2)};
  std::thread run([&] { (void)fixture.run(); });
  std::vector<std::string> during;
  // Polls every 10 ms for at most 12000 turns, about two minutes, and ends as soon as the partial
  // download is seen.
  for (int wait = 0; wait < 12000 && during.empty(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (const auto& name : fixture.temporary_folders()) {
      // The folder exists before its download.zip does. Waiting for the file makes sure that the
      // removal below meets a folder with content.
      if (std::filesystem::exists(fixture.data_dir / name / "download.zip")) during.push_back(name);
    }
  }
  ASSERT_EQ(during.size(), 1u);

  // Called from the test's thread while the run's thread still owns the folder, as happens when a
  // program exits during an installation.
  remove_live_temporary_folders();
  EXPECT_TRUE(fixture.temporary_folders().empty());
  run.join();  // the stalled download then fails, and finds nothing left to remove
  // Checked again after the run has ended, because its failing download must not bring the folder
  // back.
  EXPECT_TRUE(fixture.temporary_folders().empty());
}

TEST(DownloadsFolder, TheXdgFolderElseDownloadsInTheHomeFolder) {
  // The first argument is the XDG folder and the second the home folder. A given XDG path is used
  // as it stands, localised name included; with neither there is no folder at all, the situation
  // in which a run searches the working folder.
  EXPECT_EQ(downloads_folder("/home/player/Téléchargements", "/home/player"), "/home/player/Téléchargements");
  EXPECT_EQ(downloads_folder(nullptr, "/home/player"), "/home/player/Downloads");
  EXPECT_EQ(downloads_folder(nullptr, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace zephlora
