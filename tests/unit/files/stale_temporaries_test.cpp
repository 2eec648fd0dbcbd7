// The sweep of temporaries: only what our own killed writes and installer runs left, only in the
// program's own folders, never another program's file of the same name or anything still in use.
#include "files/stale_temporaries.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/temporary_folder.h"
#include "files/write_atomic.h"
#include "host/data_folder_sweep.h"
#include "support/left_temporaries.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

using testing::carries_temporary_mark;
using testing::entries_of;
using testing::folder_keeps_marks;
using testing::leave_killed_write;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

TEST(StaleTemporaries, RemovesOnlyOurTemporaryFilesThatNoWriteHolds) {
  TempFolder root;
  const auto folder = root / "data";
  std::filesystem::create_directory(folder);
  if (!folder_keeps_marks(folder)) GTEST_SKIP() << "this file system keeps no extended attributes";

  // Left by writes of ours that were killed: removed.
  ASSERT_TRUE(leave_killed_write(folder / ".tmpLeft01"));
  ASSERT_TRUE(leave_killed_write(folder / ".tmp000000"));
  // Other programs' files of the same name pattern, one of them open in a live process: kept.
  write_file(folder / ".tmpAbC123", "another program's leftover");
  write_file(folder / ".tmpXy9Q7z", "another program's work");
  const int stranger = ::open((folder / ".tmpXy9Q7z").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(stranger, 0);
  // A write of ours still under way, here or in another process (which holds the lock): kept.
  auto live = AtomicFileWriter::create_in(folder);
  ASSERT_TRUE(live.ok()) << live.error();
  ASSERT_TRUE(leave_killed_write(folder / ".tmpHeld01"));
  const int held = ::open((folder / ".tmpHeld01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Marked, but not named as ours, or not a file of its own: kept.
  ASSERT_TRUE(leave_killed_write(folder / ".tmp12345"));
  ASSERT_TRUE(leave_killed_write(folder / ".tmpAbCdEf7"));
  ASSERT_TRUE(leave_killed_write(folder / "x.tmpABCDEF"));
  ASSERT_TRUE(leave_killed_write(root / "elsewhere"));
  std::filesystem::create_symlink(root / "elsewhere", folder / ".tmpLink01");
  ASSERT_EQ(::mkfifo((folder / ".tmpFifo01").c_str(), 0600), 0);
  const auto before = entries_of(folder);
  ASSERT_EQ(before.size(), 11u);

  remove_stale_temporaries(folder, "download.zip");
  auto expected = before;
  expected.erase(".tmpLeft01");
  expected.erase(".tmp000000");
  EXPECT_EQ(entries_of(folder), expected);
  EXPECT_EQ(read_file(folder / ".tmpXy9Q7z"), "another program's work");
  EXPECT_TRUE(carries_temporary_mark(root / "elsewhere"));

  // The live write still completes, and what it stores carries no mark.
  ASSERT_TRUE(live->append(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("{}"), 2)).ok());
  ASSERT_TRUE(live->commit(folder / "settings.json").ok());
  EXPECT_EQ(read_file(folder / "settings.json"), "{}");
  EXPECT_FALSE(carries_temporary_mark(folder / "settings.json"));
  ::close(stranger);
  ::close(held);
}

TEST(StaleTemporaries, TheDataFolderSweepCoversTheFoldersTheProgramWritesOnly) {
  TempFolder root;
  const auto data = root / "data";
  std::filesystem::create_directories(data / "imports");
  std::filesystem::create_directories(data / "commons-cards");
  std::filesystem::create_directories(data / "pictures");
  std::filesystem::create_directories(root / "replays");
  if (!folder_keeps_marks(data)) GTEST_SKIP() << "this file system keeps no extended attributes";

  // Swept: the data folder, its imports and its card art, with an installer run's folder.
  for (const char* folder : {"", "imports", "commons-cards"})
    ASSERT_TRUE(leave_killed_write(data / folder / ".tmpLeft01"));
  write_file(data / ".tmpRun001" / "download.zip", "partial");
  std::filesystem::create_directory(data / ".tmpRun002");
  // Not swept: a folder the player made inside the data folder, one outside it, and any folder deeper down.
  ASSERT_TRUE(leave_killed_write(data / "pictures" / ".tmpLeft02"));
  ASSERT_TRUE(leave_killed_write(root / "replays" / ".tmpLeft03"));
  write_file(data / ".tmpRun003" / "notes.txt", "the player's");
  // An installer run that is still going.
  auto running = TemporaryFolder::create_in(data);
  ASSERT_TRUE(running.ok()) << running.error();

  remove_stale_temporaries_of_data_folder(data);
  EXPECT_EQ(entries_of(data), (std::set<std::string>{"imports", "commons-cards", "pictures", ".tmpRun003",
                                                     running->path().filename().string()}));
  EXPECT_TRUE(entries_of(data / "imports").empty());
  EXPECT_TRUE(entries_of(data / "commons-cards").empty());
  EXPECT_EQ(entries_of(data / "pictures"), (std::set<std::string>{".tmpLeft02"}));
  EXPECT_EQ(entries_of(root / "replays"), (std::set<std::string>{".tmpLeft03"}));
}

}  // namespace
}  // namespace zephlora
