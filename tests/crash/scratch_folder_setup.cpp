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
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "files/temporary_folder.h"
#include "host/data_folder_sweep.h"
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

/// When set, the data folder is swept just before the next rename and just after it; `swept_away` tells
/// whether the folder being renamed was gone after the first sweep.
std::optional<std::filesystem::path> sweep_at_next_rename;
bool swept_away = false;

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
  if (sweep_at_next_rename) {
    const std::filesystem::path data = *sweep_at_next_rename;
    sweep_at_next_rename.reset();
    zephlora::remove_stale_temporaries_of_data_folder(data);
    swept_away = !std::filesystem::is_directory(from);
    const int renamed = pass_on(from_folder, from, to_folder, to, flags);
    zephlora::remove_stale_temporaries_of_data_folder(data);
    return renamed;
  }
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

TEST(ScratchFolderSetup, ASweepWhileTheFolderTakesItsNameLeavesItToItsRun) {
  // The start-up sweep runs on a worker while the first installation may be setting up its folder. Swept
  // just before and just after the folder takes the name a sweep looks at, it still stands, empty and
  // usable, with nothing else beside it.
  testing::TempFolder root;
  const auto data = root.path() / "data";
  std::filesystem::create_directory(data);
  swept_away = false;
  sweep_at_next_rename = data;
  auto folder = TemporaryFolder::create_in(data);
  ASSERT_TRUE(folder.ok()) << folder.error();
  EXPECT_FALSE(sweep_at_next_rename) << "the set-up renamed nothing";
  EXPECT_FALSE(swept_away);
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(data)) entries.push_back(entry.path().string());
  EXPECT_EQ(entries, std::vector<std::string>{folder->path().string()});
  std::ofstream(folder->path() / "download.zip") << "arriving";
  remove_stale_temporaries_of_data_folder(data);
  EXPECT_TRUE(std::filesystem::exists(folder->path() / "download.zip"));
}

}  // namespace
}  // namespace zephlora
