/*
 * Runs write_atomic and AtomicFileWriter on real scratch folders and compares the target's content
 * and the folder's list of entries, where a left-over temporary file would show up. A write goes
 * through two stages, and the failure texts tell them apart: a refusal while the temporary file is
 * made names a path with a .tmp name in it, a refusal at the rename says that persisting failed.
 * Tests that need extended attributes or a folder that refuses entries skip where the file system
 * offers neither.
 */
#include "files/write_atomic.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <thread>
#include <vector>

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

TEST(WriteAtomic, CreatesAndReplacesWithoutLeavingTemporaryFiles) {
  TempFolder folder;
  const auto target = folder / "settings.json";

  ASSERT_TRUE(write_atomic(target, std::string_view("first")).ok());
  EXPECT_EQ(read_file(target), "first");
  ASSERT_TRUE(write_atomic(target, std::string_view("second, longer")).ok());
  EXPECT_EQ(read_file(target), "second, longer");
  // Empty content is a write like the others: the longer text gives way to a file of zero bytes,
  // which stays in the folder.
  ASSERT_TRUE(write_atomic(target, std::string_view("")).ok());
  EXPECT_EQ(read_file(target), "");
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"settings.json"}));
}

TEST(WriteAtomic, WritesBinaryBytesUnchanged) {
  TempFolder folder;
  std::vector<std::uint8_t> bytes(70000);
  // The product is cut to eight bits, so index 37 gives 259 and is stored as 3. As 7 is odd, 256
  // bytes in a row hold each byte value once, zero and newline included, which text handling would
  // damage.
  for (std::size_t index = 0; index < bytes.size(); ++index) bytes[index] = static_cast<std::uint8_t>(index * 7);
  ASSERT_TRUE(write_atomic(folder / "picture.jpg", bytes).ok());
  const std::string written = read_file(folder / "picture.jpg");
  ASSERT_EQ(written.size(), bytes.size());
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const std::uint8_t*>(written.data())));
}

TEST(WriteAtomic, ReplacesAFileThatIsOpenForReading) {
  TempFolder folder;
  const auto target = folder / "folder.txt";
  write_file(target, "old");
  // Opened before the write but read after it. The rename gives the name to a new file while this
  // stream keeps the old one; a write in place would make it read "new".
  std::ifstream reader(target);
  ASSERT_TRUE(write_atomic(target, std::string_view("new")).ok());
  EXPECT_EQ(read_file(target), "new");
  std::string seen;
  reader >> seen;
  EXPECT_EQ(seen, "old");  // the reader keeps the content it opened
}

TEST(WriteAtomic, RelativeTargetIsWrittenInTheCurrentFolder) {
  TempFolder folder;
  // The current folder belongs to the whole process, so it is put back right after the write,
  // before an ASSERT can leave the test and let later tests start in this scratch folder.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  Status written = write_atomic("settings.json", std::string_view("{}"));
  std::filesystem::current_path(previous);
  ASSERT_TRUE(written.ok()) << written.error();
  EXPECT_EQ(read_file(folder / "settings.json"), "{}");
}

TEST(WriteAtomic, MissingFolderNamesTheTemporaryPathInside) {
  TempFolder folder;
  const auto missing = folder / "missing";
  Status written = write_atomic(missing / "settings.json", std::string_view("x"));
  ASSERT_FALSE(written.ok());
  // The end of the temporary name is drawn at random, so the text is matched up to .tmp and the
  // rest by its length alone.
  const std::string prefix = "No such file or directory at path \"" + missing.string() + "/.tmp";
  EXPECT_TRUE(written.error().starts_with(prefix)) << written.error();
  EXPECT_EQ(written.error().size(), prefix.size() + 7);  // six name characters and the closing quote
  EXPECT_TRUE(entries_of(folder.path()).empty());
}

/// Makes a folder refuse new entries while it lives: by permissions for a normal user, by the immutable
/// attribute for root (who passes permission checks). Reports false where neither is possible.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
    if (::geteuid() != 0) {
      applied_ = ::chmod(folder.c_str(), 0555) == 0;
    } else {
      applied_ = set_immutable(true);
    }
  }
  // Gives the folder its write access back, without which its entries could not be removed. Does
  // nothing if the constructor failed to take it away.
  ~ReadOnlyFolder() {
    if (!applied_) return;
    if (::geteuid() != 0) {
      ::chmod(folder_.c_str(), 0755);
    } else {
      set_immutable(false);
    }
  }
  bool applied() const { return applied_; }

 private:
  // Changes the immutable bit alone and keeps the folder's other attributes, which is why the
  // flags are read first. Gives false if the folder cannot be opened, the file system has no such
  // flags or the process may not set this one.
  bool set_immutable(bool on) {
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    // If reading the flags failed, they were built up from zero; the && then keeps them from being
    // written over the real ones.
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }

  std::filesystem::path folder_;
  bool applied_ = false;
};

TEST(WriteAtomic, ReadOnlyFolderFailsAtCreationAndKeepsTheTarget) {
  TempFolder folder;
  const auto target = folder / "settings.json";
  write_file(target, "old");
  // Filled inside the block below but checked after it, hence the optional.
  std::optional<Status> written;
  {
    // Lives for the write alone: the folder is writable again before the checks and before
    // TempFolder is destroyed, also when the test skips.
    ReadOnlyFolder read_only(folder.path());
    if (!read_only.applied()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    written = write_atomic(target, std::string_view("new"));
  }
  ASSERT_FALSE(written->ok());
  const std::string& text = written->error();
  // The permission bits give the first text, the immutable attribute the second, so which one
  // appears depends on the user running the test.
  EXPECT_TRUE(text.starts_with("Permission denied at path \"" + folder.path().string() + "/.tmp") ||
              text.starts_with("Operation not permitted at path \"" + folder.path().string() + "/.tmp"))
      << text;
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"settings.json"}));
  EXPECT_EQ(read_file(target), "old");
}

TEST(WriteAtomic, FolderThatIsAFileRefusesCreation) {
  // A folder that refuses new entries, also for root (unlike a read-only permission).
  TempFolder folder;
  write_file(folder / "not-a-folder", "content");
  // The parent exists but is a plain file, so the failure comes when the temporary file is made,
  // with ENOTDIR.
  Status written = write_atomic(folder / "not-a-folder" / "x.reply", std::string_view("x"));
  ASSERT_FALSE(written.ok());
  EXPECT_TRUE(written.error().starts_with("Not a directory at path \"")) << written.error();
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"not-a-folder"}));
  EXPECT_EQ(read_file(folder / "not-a-folder"), "content");
}

TEST(WriteAtomic, UnreplaceableTargetFailsToPersistAndLeavesNothingBehind) {
  TempFolder folder;
  const auto target = folder / "settings.json";
  std::filesystem::create_directory(target);  // a folder with content cannot be replaced by a file
  write_file(target / "kept", "old");
  // The folder around the target is writable, so the temporary file is made and filled, and only
  // the rename fails. This is the path on which the write has to remove its own file again.
  Status written = write_atomic(target, std::string_view("new"));
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "failed to persist temporary file: Is a directory");
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"settings.json"}));
  EXPECT_EQ(read_file(target / "kept"), "old");
}

// A plain rename asks for write permission on the folder, not on the file it replaces, and would
// succeed over a 0444 file. The refusal expected here therefore has to come from a look at the
// target itself.
TEST(WriteAtomic, ReadOnlyTargetIsNotReplaced) {
  TempFolder folder;
  const auto target = folder / "settings.json";
  write_file(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  Status written = write_atomic(target, std::string_view("new"));
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "failed to persist temporary file: Permission denied");
  EXPECT_EQ(read_file(target), "old");
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"settings.json"}));

  ASSERT_EQ(::chmod(target.c_str(), 0644), 0);  // writable again: replaced as usual
  ASSERT_TRUE(write_atomic(target, std::string_view("new")).ok());
  EXPECT_EQ(read_file(target), "new");
}

TEST(WriteAtomic, RemovesNoFileButItsOwnTemporary) {
  // Another program's temporary file, and even one of ours that a killed write left: a write leaves both
  // where they are (only the sweep of the program's own folders removes ours).
  TempFolder folder;
  // This name has the very form of a drawn one, .tmp and six letters or digits, so the form alone
  // must not lead to a removal.
  write_file(folder / ".tmpAbC123", "another program's");
  ASSERT_TRUE(leave_killed_write(folder / ".tmpLeft01"));
  ASSERT_TRUE(write_atomic(folder / "settings.json", std::string_view("{}")).ok());
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"settings.json", ".tmpAbC123", ".tmpLeft01"}));
}

TEST(WriteAtomic, TheTemporaryFileIsHeldAndMarkedUntilItsRename) {
  TempFolder folder;
  if (!folder_keeps_marks(folder.path())) GTEST_SKIP() << "this file system keeps no extended attributes";
  // Uses the writer directly to stop between its two steps: create_in makes the temporary file and
  // commit renames it, and the state in between is what is checked.
  auto writer = AtomicFileWriter::create_in(folder.path());
  ASSERT_TRUE(writer.ok()) << writer.error();
  const auto names = entries_of(folder.path());
  ASSERT_EQ(names.size(), 1u);
  const auto temporary = folder / *names.begin();
  EXPECT_TRUE(carries_temporary_mark(temporary));
  // A flock belongs to the open file description, not to the process, so this second open meets
  // the writer's lock just as another program would.
  const int other = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);  // what tells a sweep that a write is using it
  ::close(other);

  ASSERT_TRUE(writer->commit(folder / "picture.jpg").ok());
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"picture.jpg"}));
  EXPECT_FALSE(carries_temporary_mark(folder / "picture.jpg"));  // the stored file carries nothing of ours
}

TEST(WriteAtomic, PathsInFailureTextsAreQuotedAndEscaped) {
  TempFolder folder;
  const auto odd = folder / "a \"b\"\\c\nd";
  Status written = write_atomic(odd / "x", std::string_view("x"));
  ASSERT_FALSE(written.ok());
  // In the text each quote and backslash of the folder's name has a backslash before it, and the
  // line break has become the two characters \n, so the message stays on one line.
  EXPECT_NE(written.error().find("/a \\\"b\\\"\\\\c\\nd/.tmp"), std::string::npos) << written.error();
}

TEST(WriteAtomic, ConcurrentWritersNeverCollideOnTemporaryNames) {
  TempFolder folder;
  std::vector<std::thread> writers;
  std::atomic<int> failures = 0;
  for (int writer = 0; writer < 8; ++writer) {
    writers.emplace_back([&, writer] {
      for (int round = 0; round < 20; ++round) {
        // One letter per thread, a to h, so a file put together from two writes would show two
        // letters.
        const std::string content(1000, static_cast<char>('a' + writer));
        if (!write_atomic(folder / "shared", std::string_view(content)).ok()) ++failures;
        if (!write_atomic(folder / ("own" + std::to_string(writer)), std::string_view(content)).ok()) ++failures;
      }
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(failures, 0);
  const std::string shared = read_file(folder / "shared");
  ASSERT_EQ(shared.size(), 1000u);
  EXPECT_EQ(shared, std::string(1000, shared[0]));  // one writer's whole content, never a mixture
  // The shared file and own0 to own7 make nine; a temporary file left by one of the 320 writes
  // would raise the count.
  EXPECT_EQ(entries_of(folder.path()).size(), 9u);
}

}  // namespace
}  // namespace zephlora
