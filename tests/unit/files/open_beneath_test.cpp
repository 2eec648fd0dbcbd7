#include "files/open_beneath.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace zephlora {
namespace {

namespace fs = std::filesystem;

/// The kernel's resolution and the walk that stands in for it where the kernel lacks it.
class OpenBeneath : public ::testing::TestWithParam<BeneathWay> {
 protected:
  void SetUp() override {
    testing::write_file(root_ / "pictures" / "set" / "a.png", "inside");
    testing::write_file(root_ / "private" / "a.png", "outside");
    fs::create_directory_symlink(root_ / "private", root_ / "pictures" / "outside");
    fs::create_directory_symlink(root_ / "pictures" / "set", root_ / "pictures" / "alias");
    fs::create_symlink(root_ / "private" / "a.png", root_ / "pictures" / "set" / "link.png");
    // Relative links that lead nowhere outside: refused all the same, a link being no place below.
    fs::create_directory_symlink("set", root_ / "pictures" / "near");
    fs::create_symlink("a.png", root_ / "pictures" / "set" / "near.png");
    folder_ = UniqueFd(::open((root_ / "pictures").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(folder_.valid());
  }

  /// What opening `relative` below "pictures" reads, or the failure.
  Result<std::string> read(const fs::path& relative) const {
    auto fd = open_beneath(folder_.get(), relative, O_RDONLY | O_CLOEXEC, GetParam());
    if (!fd.ok()) return fd.failure();
    char bytes[64];
    const ssize_t length = ::read(fd->get(), bytes, sizeof bytes);
    return std::string(bytes, length > 0 ? length : 0);
  }

  testing::TempFolder scratch_;
  const fs::path& root_ = scratch_.path();
  UniqueFd folder_;
};

TEST_P(OpenBeneath, OpensOnlyWhatLiesBelowTheFolderWithoutALinkOnTheWay) {
  EXPECT_EQ(*read("set/a.png"), "inside");
  for (const fs::path& relative : std::vector<fs::path>{
           "outside/a.png",              // a folder that is a link to one outside
           "alias/a.png",                // a folder that is a link to one inside
           "set/link.png",               // the file itself a link
           "near/a.png",                 // a folder that is a relative link to one beside it
           "set/near.png",               // the file itself a relative link to one beside it
           "../private/a.png",           // climbing out
           "set/../set/a.png",           // climbing at all
           "./set/a.png",                // a "." component
           "set//a.png",                 // an empty component
           "set/a.png/",                 // a trailing separator
           "",                           // nothing
           root_ / "private" / "a.png",  // an absolute path
       }) {
    EXPECT_FALSE(read(relative).ok()) << relative;
  }
}

TEST_P(OpenBeneath, AFolderSwappedForALinkAfterTheFolderWasOpenedLeadsNowhere) {
  fs::rename(root_ / "pictures" / "set", root_ / "pictures" / "set-moved");
  fs::create_directory_symlink(root_ / "private", root_ / "pictures" / "set");
  EXPECT_FALSE(read("set/a.png").ok());
  EXPECT_EQ(*read("set-moved/a.png"), "inside");
}

INSTANTIATE_TEST_SUITE_P(Ways, OpenBeneath, ::testing::Values(BeneathWay::kernel, BeneathWay::walk),
                         [](const auto& way) { return way.param == BeneathWay::kernel ? "kernel" : "walk"; });

}  // namespace
}  // namespace zephlora
