// The set-up of an installer run's scratch folder, seen at the moment its folder takes the name that a sweep
// looks at: this executable stands in for renameat2(2), passing each call on to the C library, and looks at
// the folder just before. The folder must be locked by then (a sweep at that moment must pass it over), and
// a folder that took the same name in between must never be replaced.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/temporary_folder.h"
#include "support/temp_folder.h"

namespace {

struct SeenRename {
  std::string from;
  std::string to;
  bool locked = false;  // the folder renamed was locked by another descriptor
};

std::vector<SeenRename> seen;
/// When set, a folder of the target's name is made just before the next rename: one that took the drawn name
/// in between.
bool occupy_next_target = false;
std::optional<std::filesystem::path> occupied;

bool locked_elsewhere(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return locked;
}

}  // namespace

extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to,
                         unsigned int flags) noexcept {
  static const auto pass_on =
      reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned int)>(::dlsym(RTLD_NEXT, "renameat2"));
  seen.push_back({from, to, locked_elsewhere(from)});
  if (occupy_next_target) {
    occupy_next_target = false;
    ::mkdir(to, 0700);
    occupied = to;
  }
  return pass_on(from_folder, from, to_folder, to, flags);
}

namespace zephlora {
namespace {

TEST(ScratchFolderSetup, TheFolderIsLockedBeforeItTakesItsName) {
  testing::TempFolder parent;
  seen.clear();
  auto folder = TemporaryFolder::create_in(parent.path());
  ASSERT_TRUE(folder.ok()) << folder.error();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].to, folder->path().string());
  EXPECT_TRUE(seen[0].locked) << "renamed from " << seen[0].from << " without its lock";
}

TEST(ScratchFolderSetup, AFolderThatTookTheDrawnNameInBetweenIsNeverReplaced) {
  testing::TempFolder parent;
  seen.clear();
  occupy_next_target = true;
  auto folder = TemporaryFolder::create_in(parent.path());
  ASSERT_TRUE(folder.ok()) << folder.error();
  ASSERT_TRUE(occupied);
  EXPECT_NE(folder->path(), *occupied);
  EXPECT_TRUE(std::filesystem::is_directory(*occupied));
  EXPECT_EQ(seen.size(), 2u);  // the name was drawn again
}

}  // namespace
}  // namespace zephlora
