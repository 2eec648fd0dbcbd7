/*
 * Runs import_files on real files and compares the imports folder with what should be there. Each
 * replay is stored under the hash of its bytes plus ".reply", so equal contents share one file.
 * Paths are handled in order, and the first failure ends the import while copies made before it
 * stay. A missing list opens the file dialog, whereas an empty list does nothing. The failure
 * tests therefore put a good file first and expect exactly that one in imports.
 */
#include "replays/import_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <set>

#include "../support/fake_shell_services.h"
#include "base/error_text.h"
#include "replay_test_support.h"
#include "replays/replay_hash.h"
#include "replays/replay_size.h"

namespace zephlora::testing {
namespace {

class ImportFilesTest : public ReplayPlaces {
 protected:
  // Collects the names at every depth, so a leftover temporary file or folder shows up in the
  // comparisons too. Paths are dropped, so equal names in different folders count once.
  std::set<std::string> imported_names() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(imports)) names.insert(entry.path().filename().string());
    return names;
  }
  // Computes the expected name from the bytes in memory, independently of the copying that
  // import_files does.
  static std::string hash_of(const std::string& bytes) {
    return replay_hash(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }

  FakeShellServices shell;
};

// Uses the well-known SHA-256 results for "abc" and for empty input. The case of the digits
// matters because the hash becomes a file name.
TEST(ReplayHash, IsUpperCaseHexOfSha256) {
  const std::string abc = "abc";
  EXPECT_EQ(replay_hash(std::span(reinterpret_cast<const std::uint8_t*>(abc.data()), abc.size())),
            "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(replay_hash({}), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST_F(ImportFilesTest, StoresEachReplayUnderItsHashOnce) {
  write_file(outside / "match.reply", "match bytes");
  write_file(outside / "copy of match.REPLY", "match bytes");
  write_file(outside / "notes.txt", "not a replay");
  write_file(outside / "empty.reply", "");
  // Five paths lead to two stored files: the copy and the repeated path have the bytes of
  // match.reply, notes.txt is skipped without an error, and the empty replay is stored under the
  // hash of no bytes. The extension matches in either case but is stored in lower case.
  const std::vector<fs::path> paths = {outside / "match.reply", outside / "notes.txt", outside / "copy of match.REPLY",
                                       outside / "match.reply", outside / "empty.reply"};
  ASSERT_TRUE(import_files(store, shell, paths).ok());

  const std::string name = hash_of("match bytes") + ".reply";
  EXPECT_EQ(imported_names(), (std::set<std::string>{name, hash_of("") + ".reply"}));
  EXPECT_EQ(read_file(imports / name), "match bytes");
  EXPECT_EQ(read_file(outside / "match.reply"), "match bytes");  // sources stay as they were
  EXPECT_TRUE(shell.file_dialogs.empty());

  // A file already in imports under its own name is rewritten with the same bytes.
  ASSERT_TRUE(import_files(store, shell, std::vector<fs::path>{imports / name}).ok());
  EXPECT_EQ(read_file(imports / name), "match bytes");
}

TEST_F(ImportFilesTest, EmptyListWritesNothing) {
  // An empty list is still a list, unlike std::nullopt, so no dialog may open.
  ASSERT_TRUE(import_files(store, shell, std::vector<fs::path>{}).ok());
  EXPECT_TRUE(imported_names().empty());
  EXPECT_TRUE(shell.file_dialogs.empty());
}

TEST_F(ImportFilesTest, WithoutPathsAsksTheReplayFileDialog) {
  write_file(outside / "picked.reply", "picked");
  shell.files_answer = std::vector<fs::path>{outside / "picked.reply"};
  ASSERT_TRUE(import_files(store, shell, std::nullopt).ok());
  ASSERT_EQ(shell.file_dialogs.size(), 1u);
  EXPECT_EQ(shell.file_dialogs[0].name, "Replay");
  EXPECT_EQ(shell.file_dialogs[0].extensions, std::vector<std::string>{"reply"});
  EXPECT_EQ(imported_names(), std::set<std::string>{hash_of("picked") + ".reply"});

  shell.files_answer.reset();  // cancelled
  // Removes the first import, so that the empty folder checked below proves the cancelled dialog
  // added nothing.
  fs::remove(imports / (hash_of("picked") + ".reply"));
  ASSERT_TRUE(import_files(store, shell, std::nullopt).ok());
  EXPECT_TRUE(imported_names().empty());
}

TEST_F(ImportFilesTest, UnreadableFileStopsTheImport) {
  write_file(outside / "first.reply", "first");
  write_file(outside / "third.reply", "third");
  fs::create_directories(outside / "folder.reply");
  // Each case puts its bad path between two good files. In the last one a C call would stop at the
  // NUL and open third.reply, which exists; its hash would then appear in imports.
  const struct {
    fs::path second;
    std::string text;
  } cases[] = {
      {outside / "folder.reply", errno_to_text(EISDIR)},
      {outside / "vanished.reply", errno_to_text(ENOENT)},
      {(outside / "third.reply").string() + std::string(1, '\0') + ".reply",
       errno_to_text(EINVAL)},  // never the shorter path
  };
  for (const auto& c : cases) {
    // Starts each case with an empty imports folder, otherwise first.reply from the previous case
    // would hide a missing copy.
    fs::remove_all(imports);
    fs::create_directories(imports);
    const auto result =
        import_files(store, shell, std::vector<fs::path>{outside / "first.reply", c.second, outside / "third.reply"});
    ASSERT_FALSE(result.ok()) << c.second;
    EXPECT_EQ(result.error(), c.text);
    // The first file was stored before the failure and stays; the third is never reached.
    EXPECT_EQ(imported_names(), std::set<std::string>{hash_of("first") + ".reply"}) << c.second;
  }
}

TEST_F(ImportFilesTest, SpecialFilesNamedLikeReplaysFailAtOnceAndLeaveNothingInImports) {
  write_file(outside / "first.reply", "first");
  // Opening a pipe for reading normally blocks until a writer appears, and this one never gets a
  // writer.
  ASSERT_EQ(::mkfifo((outside / "pipe.reply").c_str(), 0600), 0);
  // /dev/zero never reports an end, so a copy loop without a check of the file type would run on
  // until the disk is full.
  fs::create_symlink("/dev/zero", outside / "endless.reply");
  fs::create_directories(outside / "x.reply");
  const struct {
    std::string name;
    std::string text;
  } cases[] = {
      {"pipe.reply", "Not a regular file"},
      {"endless.reply", "Not a regular file"},
      {"x.reply", errno_to_text(EISDIR)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(imports);
    fs::create_directories(imports);
    const auto started = std::chrono::steady_clock::now();
    const auto result = import_files(store, shell, std::vector<fs::path>{outside / "first.reply", outside / c.name});
    // A generous bound that only tells a prompt refusal from an endless read. A call that blocks
    // for good would hang before reaching it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::minutes(2));  // not read to the end
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), c.text);
    EXPECT_EQ(imported_names(), std::set<std::string>{hash_of("first") + ".reply"});  // no temporary file
  }
}

TEST_F(ImportFilesTest, PseudoFilesAndFilesTooLargeForAReplayStopTheImportWithoutCopying) {
  // procfs gives its files the size 0 however much they produce; pagemap gives gigabytes.
  write_file(outside / "first.reply", "first");
  fs::create_symlink("/proc/self/pagemap", outside / "pagemap.reply");
  fs::create_symlink("/proc/self/status", outside / "status.reply");
  // Sparse files have their full size without filling the disk. 1 << 30 is 1073741824 bytes, and
  // the limit of 33554432 plus one gives the 33554433 in the expected text.
  write_sparse_file(outside / "huge.reply", "start", 1ull << 30);
  write_sparse_file(outside / "one-byte-more.reply", "", replay_size_limit + 1);
  // The size taken at opening is 0 for both procfs files, so the size limit lets them pass and the
  // first byte beyond that size must stop the copy.
  const std::string changed = "File changed while it was read: it holds more than the 0 bytes it had when opened";
  const struct {
    std::string name;
    std::string text;
  } cases[] = {
      {"pagemap.reply", changed},
      {"status.reply", changed},
      {"huge.reply", "File too large for a replay: 1073741824 bytes, more than 33554432"},
      {"one-byte-more.reply", "File too large for a replay: 33554433 bytes, more than 33554432"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(imports);
    fs::create_directories(imports);
    const auto result = import_files(store, shell, std::vector<fs::path>{outside / "first.reply", outside / c.name});
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), c.text);
    EXPECT_EQ(imported_names(), std::set<std::string>{hash_of("first") + ".reply"});  // no temporary file
  }
}

// The limit is inclusive: exactly 33554432 bytes are accepted, while one byte more is refused in
// the test above.
TEST_F(ImportFilesTest, ReplayAtTheSizeLimitIsImported) {
  write_sparse_file(outside / "long match.reply", "start", replay_size_limit);
  ASSERT_TRUE(import_files(store, shell, std::vector<fs::path>{outside / "long match.reply"}).ok());
  const auto names = imported_names();
  // Must be an ASSERT, since the next line dereferences begin(), which is invalid for an empty
  // set.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(fs::file_size(imports / *names.begin()), replay_size_limit);
}

TEST_F(ImportFilesTest, LargeReplayIsCopiedWholeInPieces) {
  // 196625 bytes: three blocks of 65536 and a tail of 17, so the copy has to handle a last piece
  // that is not full.
  std::string bytes(3 * 65536 + 17, '\0');
  // The pattern repeats every 251 bytes, and 65536 leaves a remainder of 25 when divided by 251.
  // Each block thus starts at another point of the pattern, and a block that is repeated, lost or
  // swapped changes the result.
  for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 131 % 251);
  write_file(outside / "large.reply", bytes);
  // Links to regular files are followed: the copy holds the target's bytes, and the name comes
  // from their hash.
  fs::create_symlink(outside / "large.reply", outside / "link to large.reply");
  ASSERT_TRUE(import_files(store, shell, std::vector<fs::path>{outside / "link to large.reply"}).ok());
  EXPECT_EQ(imported_names(), std::set<std::string>{hash_of(bytes) + ".reply"});
  EXPECT_EQ(read_file(imports / (hash_of(bytes) + ".reply")), bytes);
}

// The copy is written to a file whose name begins with ".tmp" inside imports, so the error names
// that path. The import does not create the folder itself.
TEST_F(ImportFilesTest, MissingImportsFolderFailsWithTheWriteText) {
  write_file(outside / "r.reply", "r");
  fs::remove_all(imports);
  const auto result = import_files(store, shell, std::vector<fs::path>{outside / "r.reply"});
  ASSERT_FALSE(result.ok());
  EXPECT_NE(result.error().find(errno_to_text(ENOENT)), std::string::npos) << result.error();
  EXPECT_NE(result.error().find((imports / ".tmp").string()), std::string::npos) << result.error();
  EXPECT_FALSE(fs::exists(imports));
}

}  // namespace
}  // namespace zephlora::testing
