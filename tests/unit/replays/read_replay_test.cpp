/*
 * Checks which paths read_replay opens and which failure it gives for the rest. A path is judged
 * by the file it finally leads to, after links and ".." are resolved. That file must have the
 * replay extension and lie directly in the replay folder or at any depth below imports. Most tests
 * pass through outcome, which turns content and failure into one string, so a table can hold both.
 * The later tests cover missing folders, entries that are not regular files, and the size limit.
 */
#include "replays/read_replay.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/error_text.h"
#include "replay_test_support.h"
#include "replays/replay_size.h"

namespace zephlora::testing {
namespace {

using ReadReplayTest = ReplayPlaces;

/// The bytes read, or the failure text prefixed with "failure: ".
std::string outcome(Store& store, const fs::path& path) {
  auto file = read_replay(store, path);
  if (!file.ok()) return "failure: " + file.error();
  // The access mode is a field within the flags, so it is masked out before comparing. This runs
  // on every successful read, so each such case also proves that the descriptor cannot write.
  EXPECT_EQ(::fcntl(file->fd.get(), F_GETFL) & O_ACCMODE, O_RDONLY);
  return read_descriptor(*file);
}

// Two different answers: this one is for something that exists but may not be read, the next for a
// path that cannot be resolved.
const std::string unknown = "failure: Unknown replay";
const std::string missing = "failure: " + errno_to_text(ENOENT);

TEST_F(ReadReplayTest, ReadsOnlyFromTheTwoPlaces) {
  write_file(replays / "direct.reply", "direct");
  write_file(replays / "CAPS.REPLY", "caps");
  write_file(replays / "sub" / "nested.reply", "nested");
  write_file(replays / "notes.txt", "text");
  write_file(imports / "one" / "two" / "deep.reply", "deep");
  write_file(imports / "top.reply", "top");
  write_file(outside / "far.reply", "far");
  write_file(data / "beside-imports.reply", "beside");

  const std::string root = replays.string();
  // The replay folder counts only its direct entries, so sub/nested.reply is refused, while
  // imports counts at any depth. absent.txt reports a missing file and not an unknown replay, so
  // existence is tested before the extension. The path with a NUL is refused whole, although the
  // part before the NUL names a readable replay.
  const struct {
    std::string path;
    std::string expected;
  } cases[] = {
      {root + "/direct.reply", "direct"},
      {root + "/CAPS.REPLY", "caps"},
      {root + "//direct.reply", "direct"},
      {root + "/./sub/../direct.reply", "direct"},
      {(outside / ".." / "replays" / "direct.reply").string(), "direct"},
      {(imports / "top.reply").string(), "top"},
      {(imports / "one" / "two" / "deep.reply").string(), "deep"},
      {(imports / "one" / ".." / "one" / "two" / "deep.reply").string(), "deep"},
      {root + "/sub/nested.reply", unknown},
      {root + "/notes.txt", unknown},
      {(outside / "far.reply").string(), unknown},
      {(data / "beside-imports.reply").string(), unknown},
      {(imports / ".." / "beside-imports.reply").string(), unknown},
      {root + "/absent.reply", missing},
      {root + "/absent.txt", missing},
      {"", missing},
      {root + "/direct.reply" + std::string(1, '\0') + ".reply", "failure: " + errno_to_text(EINVAL)},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome(store, c.path), c.expected) << c.path;
}

// Both the place and the extension are those of the target. So pointer.txt outside is readable
// because it leads to real.reply, while disguised.reply is refused because it leads to text.txt.
TEST_F(ReadReplayTest, LinksCountByTheirTargets) {
  write_file(replays / "real.reply", "real");
  write_file(outside / "far.reply", "far");
  write_file(replays / "text.txt", "text");
  fs::create_symlink(outside / "far.reply", replays / "escape.reply");
  fs::create_symlink(replays / "text.txt", replays / "disguised.reply");
  fs::create_symlink(replays / "real.reply", outside / "pointer.reply");
  fs::create_symlink(replays / "real.reply", outside / "pointer.txt");
  // A linked folder inside imports does not extend imports: far.reply behind it resolves to a path
  // outside.
  fs::create_symlink(outside, imports / "outside-link");
  fs::create_symlink(outside / "nowhere.reply", replays / "dangling.reply");

  EXPECT_EQ(outcome(store, replays / "escape.reply"), unknown);
  EXPECT_EQ(outcome(store, replays / "disguised.reply"), unknown);
  EXPECT_EQ(outcome(store, outside / "pointer.reply"), "real");
  EXPECT_EQ(outcome(store, outside / "pointer.txt"), "real");
  EXPECT_EQ(outcome(store, imports / "outside-link" / "far.reply"), unknown);
  EXPECT_EQ(outcome(store, replays / "dangling.reply"), missing);
}

// The replay folder is resolved as well. If only the requested path were resolved, it would never
// match a folder stored as a link.
TEST_F(ReadReplayTest, ReplayFolderReachedThroughALinkIsAPlace) {
  write_file(outside / "game" / "g.reply", "game");
  fs::create_symlink(outside / "game", scratch.path() / "game-link");
  store.folder = scratch.path() / "game-link";
  EXPECT_EQ(outcome(store, scratch.path() / "game-link" / "g.reply"), "game");
  EXPECT_EQ(outcome(store, outside / "game" / "g.reply"), "game");
}

TEST_F(ReadReplayTest, WithoutImportsFolderOnlyTheReplayFolderIsReadable) {
  write_file(replays / "direct.reply", "direct");
  write_file(outside / "far.reply", "far");
  fs::remove_all(imports);
  EXPECT_EQ(outcome(store, replays / "direct.reply"), "direct");
  // far.reply is not in the replay folder, so imports has to be looked up, and its absence is the
  // error reported. direct.reply above succeeds without that lookup.
  EXPECT_EQ(outcome(store, outside / "far.reply"), missing);
  EXPECT_EQ(outcome(store, replays / "absent.reply"), missing);
  write_file(outside / "far.txt", "far");
  EXPECT_EQ(outcome(store, outside / "far.txt"), unknown);  // the extension is checked first
}

TEST_F(ReadReplayTest, WithoutReplayFolderOnlyImportsAreReadable) {
  write_file(imports / "i.reply", "imported");
  write_file(replays / "r.reply", "r");
  // An empty path and a folder that does not exist behave alike: no file lies in them, and imports
  // stays readable. The answer is "Unknown replay", unlike the missing-file error when imports is
  // gone.
  for (const fs::path& folder : {fs::path(), scratch.path() / "gone"}) {
    store.folder = folder;
    EXPECT_EQ(outcome(store, imports / "i.reply"), "imported") << folder;
    EXPECT_EQ(outcome(store, replays / "r.reply"), unknown) << folder;
  }
}

TEST_F(ReadReplayTest, ChangedReplayFolderRefusesFilesOfTheOldOne) {
  write_file(replays / "r.reply", "r");
  // The place is taken from the store at each call, so r.reply is refused although it still exists
  // in the old folder.
  store.folder = outside;
  EXPECT_EQ(outcome(store, replays / "r.reply"), unknown);
}

// A folder and a pipe get different answers even though both names end in ".reply" and both lie in
// the replay folder.
TEST_F(ReadReplayTest, EntriesThatAreNoFilesAreNotRead) {
  fs::create_directories(replays / "folder.reply");
  ASSERT_EQ(::mkfifo((replays / "pipe.reply").c_str(), 0600), 0);
  EXPECT_EQ(outcome(store, replays / "folder.reply"), "failure: " + errno_to_text(EISDIR));
  EXPECT_EQ(outcome(store, replays / "pipe.reply"), unknown);  // answered at once, never waits for a writer
}

TEST_F(ReadReplayTest, EmptyReplayIsAnEmptyReply) {
  write_file(replays / "empty.reply", "");
  auto file = read_replay(store, replays / "empty.reply");
  ASSERT_TRUE(file.ok()) << file.error();
  // Zero bytes is a valid length and must not be taken for a failed read.
  EXPECT_EQ(file->length, 0u);
}

TEST_F(ReadReplayTest, FileLargerThanAReplayCanBeIsRefusedByItsSizeAlone) {
  // The limit itself is accepted and one byte more is refused, so the comparison has to be
  // "greater than".
  const struct {
    std::string name;
    std::uint64_t size;
    bool refused;
  } cases[] = {
      {"at-the-limit.reply", replay_size_limit, false},
      {"one-byte-more.reply", replay_size_limit + 1, true},
      {"huge.reply", 1ull << 30, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_sparse_file(replays / c.name, "start", c.size);
    auto file = read_replay(store, replays / c.name);
    if (c.refused) {
      ASSERT_FALSE(file.ok());
      EXPECT_EQ(file.error(), "File too large for a replay: " + std::to_string(c.size) + " bytes, more than 33554432");
    } else {
      ASSERT_TRUE(file.ok()) << file.error();
      // Compares only the length, so the 33554432 bytes of the accepted file are not read here.
      EXPECT_EQ(file->length, c.size);
    }
    fs::remove(replays / c.name);
  }
  // The same in the imports folder.
  write_sparse_file(imports / "huge.reply", "", 1ull << 30);
  // The size check also covers imports, with the same text: 1 << 30 is the 1073741824 shown in it.
  EXPECT_EQ(outcome(store, imports / "huge.reply"),
            "failure: File too large for a replay: 1073741824 bytes, more than 33554432");
}

}  // namespace
}  // namespace zephlora::testing
