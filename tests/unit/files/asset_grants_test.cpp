#include "files/asset_grants.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/served_asset.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

namespace fs = std::filesystem;

class AssetGrantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write(root_ / "art" / "c_01.png", "picture");
    write(root_ / "secret.txt", "secret");
  }

  static void write(const fs::path& path, const std::string& text) { testing::write_file(path, text); }
  /// The address path `toAssetUrl` makes for a file path: "/" then each segment percent-encoded.
  static std::string address(const fs::path& file) { return "/" + file.string(); }

  /// What the asset scheme serves for an address: the granted file's bytes, or the refusal.
  Result<std::string> serve(const std::string& address_path) const {
    return testing::serve_asset(grants_, address_path);
  }

  /// Grants a file of the picture folder "art" by its place in it.
  Status grant_art(const fs::path& relative) { return grants_.grant(testing::held(art_), relative); }

  testing::TempFolder scratch_;
  const fs::path& root_ = scratch_.path();
  const fs::path art_ = root_ / "art";
  AssetGrants grants_;
};

TEST_F(AssetGrantsTest, ServesAGrantedFileAndNothingElse) {
  fs::path picture = root_ / "art" / "c_01.png";
  EXPECT_FALSE(serve(address(picture)).ok());
  ASSERT_TRUE(grant_art("c_01.png").ok());
  auto granted = grants_.find(address(picture));
  ASSERT_TRUE(granted.ok()) << granted.error();
  EXPECT_EQ(granted->path, picture);
  EXPECT_EQ(granted->root->path(), art_);
  EXPECT_EQ(granted->relative, "c_01.png");
  auto served = serve(address(picture));
  ASSERT_TRUE(served.ok()) << served.error();
  EXPECT_EQ(*served, "picture");
  EXPECT_EQ(open_granted_file(*granted)->content_type, "image/png");
  EXPECT_FALSE(serve(address(root_ / "secret.txt")).ok());
}

TEST_F(AssetGrantsTest, GrantsNothingNamedOutsideItsFolder) {
  for (const fs::path relative : {"../secret.txt", "./c_01.png", "sub/../../secret.txt", "", "/c_01.png"}) {
    EXPECT_FALSE(grant_art(relative).ok()) << relative;
  }
  EXPECT_FALSE(HeldFolder::open(root_ / "missing").ok());
  EXPECT_FALSE(serve(address(root_ / "secret.txt")).ok());
}

TEST_F(AssetGrantsTest, RefusesPathTricksAroundAGrantedFile) {
  ASSERT_TRUE(grant_art("c_01.png").ok());
  std::string art = "/" + (root_ / "art").string();
  for (std::string trick : {
           art + "/../secret.txt",                 // climbing out
           art + "/%2E%2E/secret.txt",             // climbing out, encoded
           art + "/.%2e/secret.txt",               // climbing out, half encoded
           art + "%2Fc_01.png",                    // encoded separator
           art + "%2fc_01.png",                    // encoded separator, lower case
           art + "/./c_01.png",                    // a "." segment
           art + "//c_01.png",                     // an empty segment
           art + "/c_01.png%00.txt",               // an encoded NUL
           art + "/c_01.png%",                     // a cut escape
           art + "/c_01.png%zz",                   // a bad escape
           std::string(""),                        // nothing
           (root_ / "art" / "c_01.png").string(),  // without the leading "/"
       }) {
    EXPECT_FALSE(grants_.find(trick).ok()) << trick;
  }
}

TEST_F(AssetGrantsTest, DecodesEscapedCharactersOfAGrantedName) {
  fs::path spaced = root_ / "art" / "Card Name #1.png";
  write(spaced, "picture");
  ASSERT_TRUE(grant_art("Card Name #1.png").ok());
  std::string encoded = "/" + (root_ / "art").string() + "/Card%20Name%20%231.png";
  auto granted = grants_.find(encoded);
  ASSERT_TRUE(granted.ok());
  EXPECT_EQ(granted->path.filename(), "Card Name #1.png");
  EXPECT_TRUE(serve(encoded).ok());
}

TEST_F(AssetGrantsTest, RefusesLinks) {
  fs::path link = art_ / "link.png";
  fs::create_symlink(root_ / "secret.txt", link);
  EXPECT_FALSE(grant_art("link.png").ok()) << "a link is never granted";
  EXPECT_FALSE(serve(address(link)).ok());

  // A link to a folder inside the picture folder is not followed either.
  write(art_ / "set" / "c_02.png", "picture");
  fs::create_directory_symlink(art_ / "set", art_ / "alias");
  EXPECT_TRUE(grant_art("set/c_02.png").ok());
  EXPECT_FALSE(grant_art("alias/c_02.png").ok());

  // A granted file replaced by a link after the grant.
  fs::path picture = art_ / "c_01.png";
  ASSERT_TRUE(grant_art("c_01.png").ok());
  fs::remove(picture);
  fs::create_symlink(root_ / "secret.txt", picture);
  EXPECT_FALSE(serve(address(picture)).ok());

  // A folder below the picture folder replaced by a link after the grant.
  write(root_ / "other" / "c_02.png", "other");
  fs::path kept = art_ / "set" / "c_02.png";
  EXPECT_EQ(*serve(address(kept)), "picture");
  fs::rename(art_ / "set", art_ / "set-moved");
  fs::create_directory_symlink(root_ / "other", art_ / "set");
  EXPECT_FALSE(serve(address(kept)).ok());
}

TEST_F(AssetGrantsTest, AFileReplacedByARenameIsServedAgainWithoutANewGrant) {
  fs::path picture = art_ / "c_01.png";
  ASSERT_TRUE(grant_art("c_01.png").ok());
  // Rewritten in place.
  write(picture, "retouched");
  auto retouched = serve(address(picture));
  ASSERT_TRUE(retouched.ok()) << retouched.error();
  EXPECT_EQ(*retouched, "retouched");

  // Saved the way editors save: a new file renamed over it.
  write(art_ / ".c_01.png.tmp", "saved");
  fs::rename(art_ / ".c_01.png.tmp", picture);
  auto saved = serve(address(picture));
  ASSERT_TRUE(saved.ok()) << saved.error();
  EXPECT_EQ(*saved, "saved");

  // The same checks hold for what is renamed there: a link or a folder is not served.
  fs::create_symlink(root_ / "secret.txt", art_ / "staged");
  fs::rename(art_ / "staged", picture);
  EXPECT_FALSE(serve(address(picture)).ok());
  fs::remove(picture);
  fs::create_directory(picture);
  EXPECT_FALSE(serve(address(picture)).ok());
}

TEST_F(AssetGrantsTest, AGrantRacingASwapForALinkNeverServesTheLinksTarget) {
  // Someone who may write into the picture folder puts a link to a private file in the picture's place
  // and the picture back, over and over, while the picture is granted and served.
  const fs::path picture = root_ / "art" / "c_01.png";
  const fs::path secret = root_ / "secret.txt";
  const fs::path staged = root_ / "art" / "staged.png";  // the link, exchanged with the picture
  fs::create_symlink(secret, staged);
  constexpr int rounds = 50000;
  constexpr int least_swaps = 50000;
  std::atomic<bool> granting{true};
  std::atomic<int> swaps{0};
  std::atomic<int> failed_swaps{0};
  int swap_error = 0;  // written before failed_swaps is raised, read after the swapper ended
  std::thread swapper([&] {
    while (granting) {
      if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, picture.c_str(), RENAME_EXCHANGE) != 0) {
        swap_error = errno;
        ++failed_swaps;
        break;
      }
      ++swaps;
    }
  });
  while (swaps == 0 && failed_swaps == 0) std::this_thread::yield();

  int round = 0;
  int granted = 0;
  int served_picture = 0;
  int served_secret = 0;
  for (; (round < rounds || swaps < least_swaps) && failed_swaps == 0; ++round) {
    if (!grant_art("c_01.png").ok()) continue;
    ++granted;
    auto served = serve(address(picture));
    if (served.ok() && *served == "picture") ++served_picture;
    if (served.ok() && *served == "secret") ++served_secret;
  }
  granting = false;
  swapper.join();
  ASSERT_EQ(failed_swaps, 0) << "exchanging the picture and the link: " << std::strerror(swap_error);
  const std::string counts = std::to_string(round) + " rounds, " + std::to_string(granted) + " granted, " +
                             std::to_string(served_picture) + " served the picture (" + std::to_string(swaps) +
                             " swaps)";
  EXPECT_EQ(served_secret, 0) << "the private file was served " << served_secret << " times in " << counts;
  // A race that never granted or never served has shown nothing.
  EXPECT_GT(granted, 0) << counts;
  EXPECT_GT(served_picture, 0) << counts;
}

TEST_F(AssetGrantsTest, RefusesToGrantWhatIsNotARegularFile) {
  EXPECT_FALSE(grants_.grant(testing::held(root_), "art").ok());
  EXPECT_FALSE(grants_.grant(testing::held(root_), "missing.png").ok());
  ASSERT_EQ(::mkfifo((art_ / "fifo.png").c_str(), 0600), 0);
  EXPECT_FALSE(grant_art("fifo.png").ok());
}

TEST_F(AssetGrantsTest, AFifoPutInAGrantedFilesPlaceIsRefusedWithoutWaitingForAWriter) {
  fs::path picture = art_ / "c_01.png";
  ASSERT_TRUE(grant_art("c_01.png").ok());
  fs::remove(picture);
  ASSERT_EQ(::mkfifo(picture.c_str(), 0600), 0);
  auto granted = grants_.find(address(picture));
  ASSERT_TRUE(granted.ok());
  auto refused = std::make_shared<std::promise<bool>>();
  auto answer = refused->get_future();
  std::thread([refused, file = *granted] { refused->set_value(!open_granted_file(file).ok()); }).detach();
  // An open that waits for a writer would never end: a writer lets it go, and the test fails.
  if (answer.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
    ::close(::open(picture.c_str(), O_WRONLY | O_NONBLOCK));
    FAIL() << "opening the FIFO waited for a writer";
  }
  EXPECT_TRUE(answer.get());
}

TEST_F(AssetGrantsTest, GrantsFromSeveralThreadsAreAllKept) {
  std::vector<fs::path> files;
  for (int index = 0; index < 400; ++index) {
    files.push_back(art_ / "many" / ("c_" + std::to_string(index) + ".png"));
    write(files.back(), "picture");
  }
  std::vector<std::thread> granting;
  for (int part = 0; part < 4; ++part) {
    granting.emplace_back([&, part] {
      for (std::size_t index = part; index < files.size(); index += 4)
        EXPECT_TRUE(grant_art(files[index].lexically_relative(art_)).ok());
    });
  }
  // The table is read while it grows, as the asset scheme does while a listing runs.
  for (const auto& file : files) (void)grants_.find(address(file));
  for (auto& thread : granting) thread.join();
  for (const auto& file : files) EXPECT_TRUE(grants_.find(address(file)).ok()) << file;
}

TEST(AssetContentType, FollowsTheExtension) {
  EXPECT_EQ(asset_content_type("/a/b.PNG"), "image/png");
  EXPECT_EQ(asset_content_type("/a/b.jpg"), "image/jpeg");
  EXPECT_EQ(asset_content_type("/a/b.Jpeg"), "image/jpeg");
  EXPECT_EQ(asset_content_type("/a/b"), "application/octet-stream");
}

}  // namespace
}  // namespace zephlora
