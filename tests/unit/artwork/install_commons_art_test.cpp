// One installation run: the marker, the archive in the Downloads folder, the failures of the run, and the
// temporary folder that never outlives it.
#include "artwork/install_commons_art.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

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

const std::string tarot_01 = "kestrava_commons_re/old_series/kestrava_na/tarots/tarot_01.png";

TestZip art_archive() {
  TestZip zip;
  zip.add("kestrava_commons_re/cards/na_00_basic_a_n_1.png", make_png(40, 56))
      .add("kestrava_commons_re/cards/Oath Sable.jpg", testing::make_jpeg(40, 56))
      .add(tarot_01, make_png(156, 192));
  return zip;
}

const std::set<std::string> installed_files = {".index-v3", "na_00_basic_a_n_1.png", "na_00_basic_a_n_2.jpg",
                                               "portrait_01.png"};

TEST(InstallCommonsArt, TheArchiveInDownloadsInstallsWithOnlyTheUnpackEvent) {
  InstallFixture fixture;
  art_archive().write(fixture.downloads / "kestrava_commons_re.zip");

  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({-1}));
  EXPECT_EQ(entries_of(fixture.card_folder), installed_files);
  EXPECT_EQ(read_file(fixture.card_folder / ".index-v3"), "3");
  EXPECT_TRUE(fixture.temporary_folders().empty());
  // While the archive was read, the run's temporary folder stood in the data folder, empty.
  ASSERT_EQ(fixture.shell.data_folder_at_event.size(), 1u);
  const auto& during = fixture.shell.data_folder_at_event[0];
  EXPECT_EQ(std::ranges::count_if(during, [](const std::string& name) { return name.starts_with(".tmp"); }), 1);
}

TEST(InstallCommonsArt, TheMarkerEndsTheRunAtOnceWhateverItIs) {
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
    EXPECT_EQ(entries_of(fixture.data_dir), (std::set<std::string>{"commons-cards"}));
  }
}

TEST(InstallCommonsArt, AFolderNamedLikeTheArchiveIsIgnoredAndTheArchiveDownloaded) {
  InstallFixture fixture;
  std::filesystem::create_directories(fixture.downloads / "kestrava_commons_re.zip");
  testing::TempFolder scratch;
  art_archive().write(scratch / "served.zip");
  testing::LocalHttpServer server({.body = read_file(scratch / "served.zip")});
  fixture.sources.archive_url = server.url();

  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(server.requests(), 1);
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({0, -1}));
  EXPECT_EQ(entries_of(fixture.card_folder), installed_files);
  EXPECT_TRUE(fixture.temporary_folders().empty());
  // At −1 the download sat in the run's temporary folder.
  const auto& during = fixture.shell.data_folder_at_event.back();
  EXPECT_EQ(std::ranges::count_if(during, [](const std::string& name) {
              return name.starts_with(".tmp") && name.ends_with("/download.zip");
            }),
            1);
}

TEST(InstallCommonsArt, FailuresEndTheRunWithTheirTextsAndLeaveNoTemporaryFolder) {
  struct Case {
    std::string description;
    std::function<void(InstallFixture&)> prepare;
    std::string text;
    nlohmann::json events;
  };
  const std::vector<Case> cases = {
      {"archive in Downloads that is not a ZIP",
       [](InstallFixture& fixture) { write_file(fixture.downloads / "kestrava_commons_re.zip", "PNG? no, text"); },
       "Not a zip archive", nlohmann::json::array({-1})},
      {"archive without a recognised card",
       [](InstallFixture& fixture) {
         TestZip zip;
         zip.add("kestrava_commons_re/cards/Crown Sable.png", make_png(8, 8)).add(tarot_01, make_png(156, 192));
         zip.write(fixture.downloads / "kestrava_commons_re.zip");
       },
       "No recognized cards in Commons archive", nlohmann::json::array({-1})},
      {"card-art folder blocked by a file",
       [](InstallFixture& fixture) {
         art_archive().write(fixture.downloads / "kestrava_commons_re.zip");
         write_file(fixture.card_folder, "a file");
       },
       "Not a directory", nlohmann::json::array()},
      {"no archive in Downloads and no server",
       [](InstallFixture&) {}, "Couldn't connect to server", nlohmann::json::array()},
      {"portrait entry that is not a picture",
       [](InstallFixture& fixture) {
         TestZip zip;
         zip.add("na_00_basic_a_n_1.png", make_png(8, 8)).add(tarot_01, "text");
         zip.write(fixture.downloads / "kestrava_commons_re.zip");
       },
       "Format error decoding image", nlohmann::json::array({-1})},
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
    std::error_code ignored;
    EXPECT_FALSE(std::filesystem::exists(fixture.card_folder / ".index-v3", ignored));
  }
}

/// Uses up every file descriptor the process may open while `work` runs, so that opening a file fails
/// even for the superuser.
template <class Work>
auto with_descriptors_exhausted(Work work) {
  rlimit previous{};
  ::getrlimit(RLIMIT_NOFILE, &previous);
  rlimit lowered = previous;
  lowered.rlim_cur = 256;
  ::setrlimit(RLIMIT_NOFILE, &lowered);
  std::vector<int> taken;
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(fd);
  auto result = work();
  for (int fd : taken) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &previous);
  return result;
}

TEST(InstallCommonsArt, AnArchiveInDownloadsThatCannotBeOpenedFailsWithoutADownload) {
  InstallFixture fixture;
  art_archive().write(fixture.downloads / "kestrava_commons_re.zip");
  Status status = with_descriptors_exhausted([&] { return fixture.run(); });
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error(), "Too many open files at path \"" + (fixture.downloads / "kestrava_commons_re.zip").string() + "\"");
  EXPECT_TRUE(fixture.shell.events.empty());
  EXPECT_TRUE(fixture.temporary_folders().empty());
}

TEST(InstallCommonsArt, AfterTheMarkerIsDeletedTheNextRunInstallsAgainOverThePictures) {
  InstallFixture fixture;
  art_archive().write(fixture.downloads / "kestrava_commons_re.zip");
  ASSERT_TRUE(fixture.run().ok());
  write_file(fixture.card_folder / "na_00_basic_a_n_1.png", "changed by hand");
  write_file(fixture.card_folder / "na_00_basic_a_n_7.png", "a picture of the player's");

  ASSERT_TRUE(fixture.run().ok());
  EXPECT_EQ(read_file(fixture.card_folder / "na_00_basic_a_n_1.png"), "changed by hand");  // marker still there

  std::filesystem::remove(fixture.card_folder / ".index-v3");
  ASSERT_TRUE(fixture.run().ok());
  EXPECT_EQ(read_file(fixture.card_folder / "na_00_basic_a_n_1.png").substr(1, 3), "PNG");
  EXPECT_EQ(read_file(fixture.card_folder / "na_00_basic_a_n_7.png"), "a picture of the player's");
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({-1, -1}));
}

TEST(InstallCommonsArt, WithoutADownloadsFolderTheArchiveIsLookedUpInTheWorkingFolder) {
  InstallFixture fixture;
  fixture.sources.downloads_folder = std::nullopt;
  art_archive().write(fixture.root / "kestrava_commons_re.zip");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(fixture.root.path());
  Status status = fixture.run();
  std::filesystem::current_path(previous);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({-1}));
}

}  // namespace
}  // namespace zephlora
