/*
 * Runs write_atomic against real temporary folders and checks three things after a write: the
 * target's content, the folder's entries and, on failure, the error text. Listing the folder is
 * what proves that no temporary file stays behind, while reading the target proves that a failed
 * write kept the old content. Some tests change state outside the folder's content, such as the
 * working directory, permissions or a lock, and undo it before the temporary folder goes. The last
 * part checks is_replay_file with a table of paths.
 */
#include "main/write_atomic.h"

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

#include "support/print_case.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

using testing::entries_of;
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
  // Empty content must still leave a file: the folder listing below would lack settings.json if
  // the write had only removed the old one.
  ASSERT_TRUE(write_atomic(target, std::string_view("")).ok());
  EXPECT_EQ(read_file(target), "");
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"settings.json"}));
}

TEST(WriteAtomic, WritesBinaryBytesUnchanged) {
  TempFolder folder;
  std::vector<std::uint8_t> bytes(70000);
  // Seven is odd, so the low byte runs through all 256 values, zero and newline included, before
  // it repeats; index 37 gives 259, stored as 3. Text conversion or stopping at a zero byte would
  // show up.
  for (std::size_t index = 0; index < bytes.size(); ++index) bytes[index] = static_cast<std::uint8_t>(index * 7);
  ASSERT_TRUE(write_atomic(folder / "picture.jpg", bytes).ok());
  const std::string written = read_file(folder / "picture.jpg");
  // Must stop the test on a mismatch, since std::equal below reads bytes.size() bytes from
  // `written` without a bound of its own.
  ASSERT_EQ(written.size(), bytes.size());
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const std::uint8_t*>(written.data())));
}

TEST(WriteAtomic, ReplacesAFileThatIsOpenForReading) {
  TempFolder folder;
  const auto target = folder / "folder.txt";
  write_file(target, "old");
  // Opened before the replacement but read only after it. Writing into the existing file would let
  // the reader see "new"; renaming another file over it leaves the reader's open file untouched.
  std::ifstream reader(target);
  ASSERT_TRUE(write_atomic(target, std::string_view("new")).ok());
  EXPECT_EQ(read_file(target), "new");
  std::string seen;
  reader >> seen;
  EXPECT_EQ(seen, "old");  // the reader keeps the content it opened
}

TEST(WriteAtomic, RelativeTargetIsWrittenInTheCurrentFolder) {
  TempFolder folder;
  // The working directory belongs to the whole process, so it is restored before the first
  // assertion, which could return early and leave later tests in a removed folder.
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
  const std::string prefix = "No such file or directory at path \"" + missing.string() + "/.tmp";
  EXPECT_TRUE(written.error().starts_with(prefix)) << written.error();
  EXPECT_EQ(written.error().size(), prefix.size() + 7);  // six name characters and the closing quote
  // The missing folder is not created on the way to the failure.
  EXPECT_TRUE(entries_of(folder.path()).empty());
}

/// Makes a folder refuse new entries while it lives: by permissions for a normal user, by the immutable
/// attribute for root (who passes permission checks). Reports false where neither is possible.
class ReadOnlyFolder {
 public:
  // If neither way works, `applied_` stays false and the destructor changes nothing.
  explicit ReadOnlyFolder(const std::filesystem::path& folder) : folder_(folder) {
    if (::geteuid() != 0) {
      applied_ = ::chmod(folder.c_str(), 0555) == 0;
    } else {
      applied_ = set_immutable(true);
    }
  }
  // Has to run before the temporary folder is removed, because entries of a read-only or immutable
  // folder cannot be deleted. Declare this object after the TempFolder or in an inner scope.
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
  // Reads the current flags first and changes a single bit, so the folder's other attributes
  // survive. A failed read skips the write, and the descriptor is closed either way.
  bool set_immutable(bool on) {
    int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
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
  // Optional because the result is assigned inside the block but checked after it, when the folder
  // is writable again.
  std::optional<Status> written;
  {
    ReadOnlyFolder read_only(folder.path());
    if (!read_only.applied()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    written = write_atomic(target, std::string_view("new"));
  }
  ASSERT_FALSE(written->ok());
  const std::string& text = written->error();
  // The first text comes from missing permission bits, the second from the immutable attribute
  // used for root.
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
  Status written = write_atomic(folder / "not-a-folder" / "x.reply", std::string_view("x"));
  ASSERT_FALSE(written.ok());
  EXPECT_TRUE(written.error().starts_with("Not a directory at path \"")) << written.error();
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"not-a-folder"}));
  EXPECT_EQ(read_file(folder / "not-a-folder"), "content");
}

// The temporary file can be created here and only the last step fails, so this covers the cleanup
// after a failed rename.
TEST(WriteAtomic, UnreplaceableTargetFailsToPersistAndLeavesNothingBehind) {
  TempFolder folder;
  const auto target = folder / "settings.json";
  std::filesystem::create_directory(target);  // a folder with content cannot be replaced by a file
  write_file(target / "kept", "old");
  Status written = write_atomic(target, std::string_view("new"));
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "failed to persist temporary file: Is a directory");
  EXPECT_EQ(entries_of(folder.path()), (std::set<std::string>{"settings.json"}));
  EXPECT_EQ(read_file(target / "kept"), "old");
}

// A rename needs write permission on the folder, not on the file it replaces, so rename alone
// would overwrite this 0444 target. The refusal depends on a separate look at the target.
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

// Leftovers count only if they are regular files named ".tmp" plus exactly six characters and
// nobody holds a lock on them. Of the six entries made here, .tmpAbC123 and .tmp000000 go.
TEST(WriteAtomic, SuccessfulWriteRemovesTemporaryFilesThatInterruptedWritesLeft) {
  TempFolder folder;
  write_file(folder / ".tmpAbC123", "left by a write that was killed");
  write_file(folder / ".tmp000000", "");
  write_file(folder / ".tmpHELD00", "a write still under way");
  std::filesystem::create_directory(folder / ".tmpFoLdEr");  // not a file of ours
  write_file(folder / ".tmpABC", "another name");
  write_file(folder / "x.tmpABCDEF", "another name");
  // A write in progress holds its temporary file, here from another open file description.
  const int held = ::open((folder / ".tmpHELD00").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  // An flock lock belongs to the open file description, so it also conflicts with a descriptor
  // that write_atomic opens in this same process. It must stay held until the folder has been
  // listed.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  ASSERT_TRUE(write_atomic(folder / "settings.json", std::string_view("{}")).ok());
  EXPECT_EQ(entries_of(folder.path()),
            (std::set<std::string>{"settings.json", ".tmpHELD00", ".tmpFoLdEr", ".tmpABC", "x.tmpABCDEF"}));
  ::close(held);
}

TEST(WriteAtomic, PathsInFailureTextsAreQuotedAndEscaped) {
  TempFolder folder;
  // The name holds quotes, a backslash and a real newline. In the error text each quote and
  // backslash gains a backslash, and the newline becomes the two characters \n.
  const auto odd = folder / "a \"b\"\\c\nd";
  Status written = write_atomic(odd / "x", std::string_view("x"));
  ASSERT_FALSE(written.ok());
  EXPECT_NE(written.error().find("/a \\\"b\\\"\\\\c\\nd/.tmp"), std::string::npos) << written.error();
}

// Eight threads make 40 writes each, half to one shared target. As a successful write also clears
// leftovers, this checks too that writers spare each other's temporary files.
TEST(WriteAtomic, ConcurrentWritersNeverCollideOnTemporaryNames) {
  TempFolder folder;
  std::vector<std::thread> writers;
  std::atomic<int> failures = 0;
  for (int writer = 0; writer < 8; ++writer) {
    // `writer` is captured by value because the loop changes it while threads run; the other
    // captures stay valid until the joins below.
    writers.emplace_back([&, writer] {
      for (int round = 0; round < 20; ++round) {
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
  // The shared file plus own0 to own7; a leftover temporary file would raise the count.
  EXPECT_EQ(entries_of(folder.path()).size(), 9u);
}

struct ReplayName {
  const char* path;
  bool is_replay;
};

// GoogleTest finds this by argument type and uses it to print a parameter; the table includes
// bytes that are not valid UTF-8.
void PrintTo(const ReplayName& name, std::ostream* out) {
  testing::print_quoted_ascii(name.path, *out);
  *out << (name.is_replay ? " is a replay" : " is not a replay");
}

class IsReplayFile : public ::testing::TestWithParam<ReplayName> {};

TEST_P(IsReplayFile, LooksOnlyAtTheExtension) {
  EXPECT_EQ(is_replay_file(GetParam().path), GetParam().is_replay) << GetParam().path;
}

// Case is ignored, and so is a trailing "/" or "/.", so "y.reply/." counts as y.reply. A name that
// is only ".reply" has no extension, "x.reply/.." ends in "..", and the blank in "x.reply " is
// part of the extension. Invalid UTF-8 gives false.
INSTANTIATE_TEST_SUITE_P(
    Names, IsReplayFile,
    ::testing::Values(ReplayName{"x.reply", true}, ReplayName{"x.REPLY", true}, ReplayName{"x.Reply", true},
                      ReplayName{"a.tar.reply", true}, ReplayName{"/data/imports/AB12.reply", true},
                      ReplayName{"/data/y.reply/", true}, ReplayName{"y.reply/.", true}, ReplayName{".reply", false},
                      ReplayName{"dir/.reply", false}, ReplayName{"x.reply.bak", false}, ReplayName{"x.replay", false},
                      ReplayName{"x.reply ", false}, ReplayName{"x.", false}, ReplayName{"x", false},
                      ReplayName{"x.reply/..", false}, ReplayName{"", false}, ReplayName{"/", false},
                      ReplayName{"x.r\xC3\xA9ply", false}, ReplayName{"x.\xFF\xFE", false}));

}  // namespace
}  // namespace zephlora
