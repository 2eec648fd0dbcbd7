/*
 * Checks which addresses AssetGrants turns into files. Each fixture test works on real files in a
 * scratch folder, grants a path and then asks resolve for addresses that should or should not lead
 * to it. Several tests change the disk between grant and resolve, so the order of their steps
 * matters. A last test covers the content type chosen from a path.
 */
#include "main/asset_grants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace zephlora {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for each test, so no grant carries over from one to the next.
class AssetGrantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write(root_ / "art" / "c_01.png", "picture");
    write(root_ / "secret.txt", "secret");
  }

  static void write(const fs::path& path, const std::string& text) { testing::write_file(path, text); }
  /// The address path `toAssetUrl` makes for a file path: "/" then each segment percent-encoded.
  static std::string address(const fs::path& file) { return "/" + file.string(); }

  // Must stay declared before root_, which is initialised from it.
  testing::TempFolder scratch_;
  const fs::path& root_ = scratch_.path();
  AssetGrants grants_;
};

TEST_F(AssetGrantsTest, ServesAGrantedFileAndNothingElse) {
  fs::path picture = root_ / "art" / "c_01.png";
  // The same address is refused before the grant and served after it, so the grant is what makes
  // the difference.
  EXPECT_FALSE(grants_.resolve(address(picture)).ok());
  ASSERT_TRUE(grants_.grant(picture).ok());
  auto resolved = grants_.resolve(address(picture));
  ASSERT_TRUE(resolved.ok()) << resolved.error();
  // Compared in canonical form, since the scratch folder's own path may run through links.
  EXPECT_EQ(*resolved, fs::canonical(picture));
  // This file exists, so the refusal cannot come from a missing file.
  EXPECT_FALSE(grants_.resolve(address(root_ / "secret.txt")).ok());
}

TEST_F(AssetGrantsTest, RefusesPathTricksAroundAGrantedFile) {
  ASSERT_TRUE(grants_.grant(root_ / "art" / "c_01.png").ok());
  std::string art = "/" + (root_ / "art").string();
  // Some of these, such as "/./" and "//", would reach the granted picture if the path were tidied
  // up first. They must fail all the same: an address has to be exact, not merely equivalent.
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
    EXPECT_FALSE(grants_.resolve(trick).ok()) << trick;
  }
}

TEST_F(AssetGrantsTest, DecodesEscapedCharactersOfAGrantedName) {
  fs::path spaced = root_ / "art" / "Card Name #1.png";
  write(spaced, "picture");
  ASSERT_TRUE(grants_.grant(spaced).ok());
  // Encoded by hand because address only puts "/" in front: %20 stands for the space and %23 for
  // "#".
  std::string encoded = "/" + (root_ / "art").string() + "/Card%20Name%20%231.png";
  auto resolved = grants_.resolve(encoded);
  ASSERT_TRUE(resolved.ok());
  EXPECT_EQ(resolved->filename(), "Card Name #1.png");
}

TEST_F(AssetGrantsTest, RefusesLinks) {
  fs::path link = root_ / "art" / "link.png";
  // The link's target exists, so grant must refuse it for being a link and not for dangling.
  fs::create_symlink(root_ / "secret.txt", link);
  EXPECT_FALSE(grants_.grant(link).ok()) << "a link is never granted";
  EXPECT_FALSE(grants_.resolve(address(link)).ok());

  // A granted file replaced by a link after the grant.
  fs::path picture = root_ / "art" / "c_01.png";
  ASSERT_TRUE(grants_.grant(picture).ok());
  fs::remove(picture);
  // The path is still the granted one, so only a check made at resolve time can notice the swap.
  fs::create_symlink(root_ / "secret.txt", picture);
  EXPECT_FALSE(grants_.resolve(address(picture)).ok());

  // A folder on the way replaced by a link after the grant.
  fs::create_directories(root_ / "other");
  // Has the same file name as the picture, so once the folder is swapped the granted path still
  // ends at a regular file and only a folder on the way is a link.
  write(root_ / "other" / "c_01.png", "other");
  fs::path kept = root_ / "art" / "c_01.png";
  // Removes the link itself, not its target. Without this, the next write would go through the
  // link into secret.txt.
  fs::remove(kept);
  write(kept, "picture");
  ASSERT_TRUE(grants_.grant(kept).ok());
  // Moves the real folder away so that the link can take its name.
  fs::rename(root_ / "art", root_ / "art-moved");
  fs::create_directory_symlink(root_ / "other", root_ / "art");
  EXPECT_FALSE(grants_.resolve(address(kept)).ok());
}

TEST_F(AssetGrantsTest, RefusesToGrantWhatIsNotARegularFile) {
  // A folder exists but is not a file, and the second path does not exist at all; both must fail
  // at grant time.
  EXPECT_FALSE(grants_.grant(root_ / "art").ok());
  EXPECT_FALSE(grants_.grant(root_ / "missing.png").ok());
}

// The match ignores case, and a path without an extension falls back to the generic binary type.
TEST(AssetContentType, FollowsTheExtension) {
  EXPECT_EQ(asset_content_type("/a/b.PNG"), "image/png");
  EXPECT_EQ(asset_content_type("/a/b.jpg"), "image/jpeg");
  EXPECT_EQ(asset_content_type("/a/b.Jpeg"), "image/jpeg");
  EXPECT_EQ(asset_content_type("/a/b"), "application/octet-stream");
}

}  // namespace
}  // namespace zephlora
