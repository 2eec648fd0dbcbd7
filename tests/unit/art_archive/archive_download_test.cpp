// The download against a real HTTP server on 127.0.0.1: progress events, failure statuses, and
// transfers that end early.
#include "art_archive/archive_download.h"

#include <gtest/gtest.h>

#include "../artwork/install_fixture.h"
#include "../artwork/local_http_server.h"
#include "../artwork/test_pictures.h"
#include "../artwork/test_zip.h"

namespace zephlora {
namespace {

using testing::InstallFixture;
using testing::LocalHttpServer;
using testing::PreparedResponse;
using testing::read_file;
using testing::TestZip;

/// A card-art archive of exactly `size` bytes: one card picture and a stored filler entry.
std::string archive_of_size(std::size_t size) {
  const std::string picture = testing::make_png(32, 32);
  testing::TempFolder folder;
  auto build = [&](std::size_t filler) {
    std::string bytes(filler, '\0');
    // The pattern is fixed, so two builds of one size hold the same filler. The value climbs by
    // slightly more than one per byte: index 42 gives 42, index 43 gives 44.
    for (std::size_t index = 0; index < filler; ++index) bytes[index] = static_cast<char>((index * 131) >> 7);
    TestZip zip;
    // The filler is stored rather than compressed, so each filler byte adds exactly one byte to
    // the archive. The size arithmetic below rests on that.
    zip.add("kestrava_commons_re/na_00_basic_a_n_1.png", picture).add("filler.bin", bytes, TestZip::Method::Store);
    zip.write(folder / "archive.zip");
    return read_file(folder / "archive.zip");
  };
  // With an empty filler the archive is all overhead: the picture, the entry headers and the
  // directory at the end. A `size` below this overhead would wrap the unsigned subtraction on the
  // next line.
  const std::size_t overhead = build(0).size();
  std::string archive = build(size - overhead);
  if (archive.size() != size) throw std::runtime_error("archive size not reached");
  return archive;
}

TEST(ArchiveDownload, ReportsTheStartEveryFurtherFourMebibytesAndTheUnpacking) {
  struct Case {
    std::size_t size;
    nlohmann::json events;
  };
  // Whole MiB are reported at each multiple of four, and -1 as unpacking begins. 10 MiB passes 4
  // and 8 but not 12; 4194303 bytes are one short of 4 MiB, so only the start is reported before
  // -1; 4194304 reach the mark exactly and report 4.
  const std::vector<Case> cases = {
      {10 * 1024 * 1024, nlohmann::json::array({0, 4, 8, -1})},
      {4194303, nlohmann::json::array({0, -1})},
      {4194304, nlohmann::json::array({0, 4, -1})},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.size);
    InstallFixture fixture;
    LocalHttpServer server({.body = archive_of_size(test.size), .chunk_size = 65536});
    fixture.sources.archive_url = server.url();

    Status status = fixture.run();
    ASSERT_TRUE(status.ok()) << status.error();
    EXPECT_EQ(fixture.progress(), test.events);
    EXPECT_TRUE(std::filesystem::exists(fixture.card_folder / "na_00_basic_a_n_1.png"));
    EXPECT_TRUE(fixture.temporary_folders().empty());
  }
}

TEST(ArchiveDownload, FailuresEndTheRunWithATextAndLeaveNoTemporaryFolder) {
  const std::string archive = archive_of_size(300000);
  struct Case {
    std::string description;
    PreparedResponse response;
    std::string text;
    nlohmann::json events;
  };
  // An error status ends the run before the start is reported, hence no events. With a declared
  // length the client itself misses 300000 - 100000 = 200000 bytes. Without one, the closed
  // connection looks like a normal end, so unpacking is announced with -1 and the cut archive
  // fails there.
  const std::vector<Case> cases = {
      {"status 404",
       {.status = 404, .body = "missing"},
       "The requested URL returned error: 404",
       nlohmann::json::array()},
      {"status 500",
       {.status = 500, .body = "broken"},
       "The requested URL returned error: 500",
       nlohmann::json::array()},
      {"closes before its declared length",
       {.body = archive, .close_after = 100000},
       "transfer closed with 200000 bytes remaining to read",
       nlohmann::json::array({0})},
      {"closes early without a declared length",
       {.body = archive, .content_length = -1, .close_after = 100000},
       "Not a zip archive",
       nlohmann::json::array({0, -1})},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    InstallFixture fixture;
    LocalHttpServer server(test.response);
    fixture.sources.archive_url = server.url();

    Status status = fixture.run();
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find(test.text), std::string::npos) << status.error();
    // A last event of -1 means that the download had ended and the archive failed to open, so only
    // the other failures must name the URL. The empty check comes first because back() needs an
    // element.
    const bool client_failure = test.events.empty() || test.events.back() != -1;
    if (client_failure) {
      EXPECT_NE(status.error().find(" for url (" + server.url() + ")"), std::string::npos) << status.error();
    }
    EXPECT_EQ(fixture.progress(), test.events);
    EXPECT_TRUE(fixture.temporary_folders().empty());
    // install_art_command takes a card folder holding .index-v3 as installed, so a failed run that
    // left it would keep the next one from downloading.
    EXPECT_FALSE(std::filesystem::exists(fixture.card_folder / ".index-v3"));
  }
}

TEST(ArchiveDownload, ADownloadPastTheSizeLimitStopsWithATextAndLeavesNoFile) {
  ASSERT_EQ(art_download_size_limit, 1024u * 1024 * 1024);
  const std::string archive = archive_of_size(300000);
  const std::string text = "The card-art download is larger than the 200000 bytes that the archive may have";
  struct Case {
    std::string description;
    PreparedResponse response;
    std::uint64_t limit;
    std::string text;  // empty when the archive installs
  };
  // The limit is inclusive: 300000 bytes install against a limit of 300000 and are refused against
  // 200000. In the cases without a length nothing is announced beforehand, so the count of
  // received bytes has to decide.
  const std::vector<Case> cases = {
      {"a length announced past the limit", {.body = archive}, 200000, text},
      // Refused on the announced length alone: no byte of the body ever comes, and the transfer would
      // otherwise wait for it until the stall limit ends it with another text.
      {"a length announced past the limit, then silence", {.body = archive, .stall_after = 0}, 200000, text},
      {"a body without a length that runs past the limit", {.body = archive, .content_length = -1}, 200000, text},
      {"a body of exactly the limit", {.body = archive, .content_length = -1}, 300000, ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.description);
    {
      InstallFixture fixture;
      LocalHttpServer server(test.response);
      fixture.sources.archive_url = server.url();
      fixture.sources.download_limit = test.limit;
      fixture.sources.stall = {1024, std::chrono::seconds(2)};
      Status status = fixture.run();
      if (test.text.empty()) {
        EXPECT_TRUE(status.ok()) << status.error();
      } else {
        ASSERT_FALSE(status.ok());
        // The whole text is compared here, so the message must carry no URL, unlike the failures
        // that come from the HTTP client.
        EXPECT_EQ(status.error(), "The card-art download failed: " + test.text);
      }
      EXPECT_TRUE(fixture.temporary_folders().empty());
    }
    // The download on its own removes what it wrote of the file.
    testing::TempFolder folder;
    // The run above removes its whole temporary folder, which would hide a partial file. Here the
    // folder belongs to the test, so a leftover download.zip would show.
    LocalHttpServer server(test.response);
    testing::FakeShellServices shell;
    auto downloaded =
        download_art_archive(shell, server.url(), folder.path(), {1024, std::chrono::seconds(2)}, test.limit);
    EXPECT_EQ(downloaded.ok(), test.text.empty());
    EXPECT_EQ(testing::entries_of(folder.path()),
              test.text.empty() ? std::set<std::string>{"download.zip"} : std::set<std::string>{});
  }
}

TEST(ArchiveDownload, AStalledTransferFailsWithTheClientsTextAndASlowOneGoesOn) {
  // The limit as the program sets it, with a period of one second instead of sixty.
  const StallLimit stall{1024, std::chrono::seconds(1)};
  const std::string archive = archive_of_size(12000);
  struct Case {
    std::string description;
    PreparedResponse response;
    nlohmann::json events;
  };
  // Both transfers still owe data when the server falls silent, 12000 bytes in the first case and
  // 9000 in the second. The response has begun, so 0 is reported, but -1 must not follow.
  const std::vector<Case> stalled = {
      {"silent after the headers", {.body = archive, .stall_after = 0}, nlohmann::json::array({0})},
      {"silent after part of the body",
       {.body = archive, .chunk_size = 1000, .stall_after = 3000},
       nlohmann::json::array({0})},
  };
  for (const auto& test : stalled) {
    SCOPED_TRACE(test.description);
    InstallFixture fixture;
    LocalHttpServer server(test.response);
    fixture.sources.archive_url = server.url();
    fixture.sources.stall = stall;
    const auto start = std::chrono::steady_clock::now();
    Status status = fixture.run();
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find("Operation too slow. Less than 1024 bytes/sec transferred the last 1 seconds"),
              std::string::npos)
        << status.error();
    EXPECT_NE(status.error().find(" for url (" + server.url() + ")"), std::string::npos) << status.error();
    EXPECT_LT(took, std::chrono::minutes(2));  // a guard against a download that never ends
    EXPECT_EQ(fixture.progress(), test.events);
    EXPECT_TRUE(fixture.temporary_folders().empty());
  }

  // A transfer that lasts half again the period and is never silent for more than a fortieth of it, at
  // some twenty times the limit: it goes on. Only a sender held up for the whole period would stall it.
  const StallLimit longer{1024, std::chrono::seconds(2)};
  InstallFixture fixture;
  // 60 chunks with a pause of 50 ms take about 3 seconds against a period of 2, at no more than
  // about 20000 bytes per second against a limit of 1024.
  LocalHttpServer server(
      {.body = archive_of_size(60000), .chunk_size = 1000, .chunk_pause = std::chrono::milliseconds(50)});
  fixture.sources.archive_url = server.url();
  fixture.sources.stall = longer;
  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({0, -1}));
}

TEST(ArchiveDownload, FollowsARedirectAndReportsOnlyTheFinalResponse) {
  InstallFixture fixture;
  LocalHttpServer server({.body = archive_of_size(100000), .redirect_first = true});
  fixture.sources.archive_url = server.url();
  Status status = fixture.run();
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(server.requests(), 2);
  // There is a single 0: the redirect is a response as well, but it must not count as the start of
  // the download.
  EXPECT_EQ(fixture.progress(), nlohmann::json::array({0, -1}));

  // A redirect that ends in a 404 must behave like a direct 404: both requests are made, and no
  // start is reported.
  InstallFixture missing;
  LocalHttpServer moved_away({.status = 404, .body = "gone", .redirect_first = true});
  missing.sources.archive_url = moved_away.url();
  ASSERT_FALSE(missing.run().ok());
  EXPECT_EQ(moved_away.requests(), 2);
  EXPECT_EQ(missing.progress(), nlohmann::json::array());
}

TEST(ArchiveDownload, StreamsTheBodyToDownloadZipAndOpensItForReading) {
  testing::TempFolder folder;
  testing::FakeShellServices shell;
  // 5 MiB and 17 bytes pass the 4 MiB mark once and do not fill the last chunk: 524 chunks of
  // 10000 bytes leave 2897.
  std::string body(5 * 1024 * 1024 + 17, 'z');
  LocalHttpServer server({.body = body, .chunk_size = 10000});

  auto file = download_art_archive(shell, server.url(), folder.path());
  ASSERT_TRUE(file.ok()) << file.error();
  EXPECT_EQ(read_file(folder / "download.zip"), body);
  char first = 0;
  EXPECT_EQ(::pread(file->get(), &first, 1, 0), 1);
  EXPECT_EQ(first, 'z');
  // Just the start and 4 are reported: the unpacking event comes from the installation run, not
  // from the download.
  ASSERT_EQ(shell.events.size(), 2u);
  EXPECT_EQ(shell.events[1].second, nlohmann::json(4));
}

}  // namespace
}  // namespace zephlora
