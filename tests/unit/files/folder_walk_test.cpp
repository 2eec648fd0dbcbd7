// The folder walk: what it lists and enters, the links it never follows, and the descriptors it leaves.
#include "files/folder_walk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/unique_fd.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::write_file;

/// Each entry the walk met as its path below the root, with its kind, in the order met.
struct Walked {
  // Takes what `walk_folder` returns, which tells an empty folder (true, no entries) from one that
  // could not be listed (false).
  bool listed = false;
  std::vector<std::pair<std::string, EntryKind>> entries;

  // Drops the order and folds a path met twice into one key, so a test that must notice duplicates
  // also checks `entries.size()`.
  std::map<std::string, EntryKind> by_path() const { return {entries.begin(), entries.end()}; }
};

// `also` runs inside the visit, after the entry is recorded, so it can change the tree while the
// walk is still under way.
Walked walk(const fs::path& root, int max_depth, const WalkVisitor& also = nullptr) {
  Walked walked;
  UniqueFd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  walked.listed = walk_folder(folder.get(), max_depth, [&](const WalkEntry& entry) {
    // `parents` ends with its own separator, so plain joining is enough: "a/" + "mid.txt" gives
    // "a/mid.txt".
    walked.entries.emplace_back(std::string(entry.parents) + entry.name, entry.kind);
    if (also) also(entry);
  });
  return walked;
}

// The count includes the descriptor the iterator itself holds on /proc/self/fd. Two counts
// compared with each other both carry it, so it cancels out.
int open_descriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

class FolderWalk : public ::testing::Test {
 protected:
  // Seven entries lie below `root`: three at depth 1, three in "a" and one in "a/b". "outside"
  // sits beside `root`, so only a followed link could bring secret.txt into a walk.
  void SetUp() override {
    write_file(root / "top.txt", "x");
    write_file(root / "a" / "mid.txt", "x");
    write_file(root / "a" / "b" / "low.txt", "x");
    write_file(scratch / "outside" / "secret.txt", "x");
    fs::create_symlink(scratch / "outside", root / "link-to-folder");
    fs::create_symlink(root / "top.txt", root / "a" / "link-to-file");
  }

  // Declared before `root`, whose initializer uses it.
  TempFolder scratch;
  fs::path root = scratch / "root";
};

TEST_F(FolderWalk, ListsEveryEntryWithItsKindAndFollowsNoLink) {
  const Walked walked = walk(root, unlimited_depth);
  EXPECT_TRUE(walked.listed);
  EXPECT_EQ(walked.by_path(), (std::map<std::string, EntryKind>{
                                  {"top.txt", EntryKind::file},
                                  {"a", EntryKind::folder},
                                  {"a/mid.txt", EntryKind::file},
                                  {"a/link-to-file", EntryKind::other},
                                  {"a/b", EntryKind::folder},
                                  {"a/b/low.txt", EntryKind::file},
                                  {"link-to-folder", EntryKind::other},
                              }));
  EXPECT_EQ(walked.entries.size(), 7u);  // each once
}

TEST_F(FolderWalk, EntersAFolderRightAfterItIsMet) {
  const Walked walked = walk(root, unlimited_depth);
  // A path that was not met gives the entry count, which is no valid index.
  const auto at = [&](const std::string& path) {
    for (std::size_t index = 0; index < walked.entries.size(); ++index)
      if (walked.entries[index].first == path) return index;
    return walked.entries.size();
  };
  EXPECT_EQ(at("a/b") + 1, at("a/b/low.txt"));
  const std::size_t a = at("a");
  // "a" has four entries below it, counting "a/b/low.txt". Their order among themselves is left
  // open; they only have to come before anything else of the root.
  for (std::size_t index = a + 1; index <= a + 4; ++index) EXPECT_TRUE(walked.entries[index].first.starts_with("a/"));
}

TEST_F(FolderWalk, EntersFoldersOnlyBelowTheDepthLimit) {
  // Depth 0 visits nothing yet still counts as listed; each further level adds its own entries: 3,
  // then 3 + 3 = 6, then 6 + 1 = 7.
  const struct {
    int max_depth;
    std::size_t entries;
  } cases[] = {{0, 0}, {1, 3}, {2, 6}, {3, 7}, {unlimited_depth, 7}};
  for (const auto& c : cases) {
    const Walked walked = walk(root, c.max_depth);
    EXPECT_TRUE(walked.listed);
    EXPECT_EQ(walked.entries.size(), c.entries) << c.max_depth;
  }
  EXPECT_EQ(walk(root, 2).by_path().count("a/b"), 1u);  // listed at the limit, not entered
}

TEST_F(FolderWalk, AFolderSwappedForALinkWhileTheWalkRunsIsNotEntered) {
  // The visitor makes the swap when "a" has already been reported but not yet entered, so the kind
  // seen earlier no longer holds. Following the new link would record "a/secret.txt".
  const Walked walked = walk(root, unlimited_depth, [&](const WalkEntry& entry) {
    if (std::string_view(entry.name) != "a") return;
    fs::remove_all(root / "a");
    fs::create_symlink(scratch / "outside", root / "a");
  });
  for (const auto& [path, kind] : walked.entries) EXPECT_FALSE(path.starts_with("a/")) << path;
}

TEST_F(FolderWalk, LeavesNoDescriptorOpenAndTheRootOpen) {
  // Counted before the root is opened, so the root's descriptor is the + 1 in both checks below.
  const int before = open_descriptors();
  UniqueFd folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  int deepest = 0;
  walk_folder(folder.get(), unlimited_depth, [&](const WalkEntry& entry) {
    if (std::string_view(entry.name) == "low.txt") deepest = open_descriptors();
  });
  // At the deepest level: the root and one per level listed (the root's copy, "a", "a/b"); each count
  // sees its own listing's descriptor.
  EXPECT_EQ(deepest, before + 1 + 3);
  EXPECT_EQ(open_descriptors(), before + 1);
  EXPECT_EQ(walk(root, unlimited_depth).entries.size(), 7u);  // the same descriptor lists again from the start
  Walked again;
  // Walks through `folder` a second time: a read position left at the end by the first walk would
  // yield fewer than the three top entries.
  walk_folder(folder.get(), 1, [&](const WalkEntry& entry) { again.entries.emplace_back(entry.name, entry.kind); });
  EXPECT_EQ(again.entries.size(), 3u);
}

TEST_F(FolderWalk, ARootThatCannotBeListedListsNothing) {
  // Opened without O_DIRECTORY so that the open succeeds and it is the walk that has to refuse a
  // regular file.
  UniqueFd file(::open((root / "top.txt").c_str(), O_RDONLY | O_CLOEXEC));
  bool visited = false;
  EXPECT_FALSE(walk_folder(file.get(), unlimited_depth, [&](const WalkEntry&) { visited = true; }));
  EXPECT_FALSE(walk_folder(-1, unlimited_depth, [&](const WalkEntry&) { visited = true; }));
  EXPECT_FALSE(visited);
}

}  // namespace
}  // namespace zephlora
