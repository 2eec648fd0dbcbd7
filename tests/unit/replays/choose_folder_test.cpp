/*
 * Checks what choose_folder returns and what it leaves behind for each answer of a fake folder
 * dialog. For replays the chosen path goes first into folder.txt in the data folder and then into
 * store.folder, the swap being made under store.folder_lock. For images the path is only returned.
 * A cancelled dialog or a failure must leave the store's folder as it was.
 */
#include "replays/choose_folder.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "../support/fake_shell_services.h"
#include "replay_test_support.h"

namespace zephlora::testing {
namespace {

class ChooseFolderTest : public ReplayPlaces {
 protected:
  FakeShellServices shell;
};

// With folder_answer left unset the fake dialog counts as cancelled, which is a success holding
// null and not an error.
TEST_F(ChooseFolderTest, CancelledDialogChangesNothing) {
  for (const auto purpose : {FolderPurpose::Replays, FolderPurpose::Images}) {
    const auto result = choose_folder(store, shell, purpose);
    ASSERT_TRUE(result.ok());
    EXPECT_TRUE(result->is_null());
  }
  EXPECT_EQ(store.folder, replays);
  EXPECT_FALSE(fs::exists(data / "folder.txt"));
}

TEST_F(ChooseFolderTest, ImageFolderIsOnlyHandedBack) {
  shell.folder_answer = outside / "pictures";
  const auto result = choose_folder(store, shell, FolderPurpose::Images);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(*result, (outside / "pictures").string());
  EXPECT_EQ(store.folder, replays);
  EXPECT_FALSE(fs::exists(data / "folder.txt"));
}

TEST_F(ChooseFolderTest, ReplayFolderIsKeptInFolderTxtAndTheStore) {
  const fs::path chosen = outside / "Kestrava Digital" / "replay ü";
  shell.folder_answer = chosen;
  // Starting from an existing file shows that the content is replaced, not appended to.
  write_file(data / "folder.txt", "old folder\n");
  const auto result = choose_folder(store, shell, FolderPurpose::Replays);
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(*result, chosen.string());
  EXPECT_EQ(read_file(data / "folder.txt"), chosen.string());  // no line end, no byte-order mark
  EXPECT_EQ(store.folder, chosen);
}

TEST_F(ChooseFolderTest, FailedWriteKeepsTheOldFolder) {
  shell.folder_answer = outside;
  // The data folder does not exist, so writing folder.txt fails. The swap comes after the write
  // and is therefore never reached.
  store.data_dir = scratch.path() / "no-data-folder";
  const auto result = choose_folder(store, shell, FolderPurpose::Replays);
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find("no-data-folder"), std::string::npos) << result.error();
  EXPECT_EQ(store.folder, replays);
}

TEST_F(ChooseFolderTest, FolderThatIsNotUtf8IsRefusedBeforeAnythingIsWrittenOrSwapped) {
  write_file(data / "folder.txt", replays.string());
  for (const auto purpose : {FolderPurpose::Replays, FolderPurpose::Images}) {
    // The byte FF never occurs in valid UTF-8. The check applies to both purposes, although only
    // the replay folder is written to a file.
    shell.folder_answer = outside / "bad-\xff-name";
    const auto result = choose_folder(store, shell, purpose);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "path contains invalid UTF-8 characters");
    EXPECT_EQ(read_file(data / "folder.txt"), replays.string());
    EXPECT_EQ(store.folder, replays);
  }
  // No temporary file of the write is left behind either.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data)) ++entries;
  EXPECT_EQ(entries, 2u);  // "imports" and "folder.txt"
}

TEST_F(ChooseFolderTest, SwapWaitsForTheReplayFolderLock) {
  shell.folder_answer = outside;
  std::unique_lock held(store.folder_lock);  // as a running listing holds it
  // Runs on a second thread because the call blocks while this thread holds the lock. Until the
  // unlock below, the checks are EXPECTs: an early return would destroy chosen first, and its
  // destructor would wait for a task that itself waits for held.
  auto chosen = std::async(std::launch::async, [&] { return choose_folder(store, shell, FolderPurpose::Replays); });
  // The file is written first; then the swap waits.
  for (int tries = 0; tries < 12000 && read_file(data / "folder.txt") != outside.string(); ++tries) {
    // Polls for at most 12000 times 10 ms, about two minutes, so a slow machine passes and a
    // missing write still ends the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(read_file(data / "folder.txt"), outside.string());
  // Still unfinished after the file is complete, so the call is waiting at the swap.
  EXPECT_EQ(chosen.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  EXPECT_EQ(store.folder, replays);
  // Has to come before get(), which would otherwise wait forever for the blocked task.
  held.unlock();
  const auto result = chosen.get();
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(store.folder_copy(), outside);
}

}  // namespace
}  // namespace zephlora::testing
