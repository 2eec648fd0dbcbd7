/*
 * Checks the listing that maps each replay's path to a stamp of its length and write time. The
 * replay folder is walked one level deep and the imports folder to every depth, and a file
 * reachable from both appears once, under the path text of the replay folder's walk. The listing
 * tests build real files in the fixture's scratch folders and point the store at them. The last
 * two tests call walk_replays directly to check entries that vanish and the depth limit.
 */
#include "replays/replay_inventory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "replay_test_support.h"

namespace zephlora::testing {
namespace {

using InventoryTest = ReplayPlaces;

nlohmann::json listed(Store& store) { return inventory(store); }

// Drops the stamps, for tests where files keep the write time of their creation and the stamp text
// can't be known beforehand.
std::set<std::string> keys_of(const nlohmann::json& listing) {
  std::set<std::string> keys;
  for (const auto& [key, stamp] : listing.items()) keys.insert(key);
  return keys;
}

TEST_F(InventoryTest, ListsReplayFolderOneLevelAndImportsAtEveryDepthWithStamps) {
  write_file(replays / "a.reply", "12345");
  set_write_time(replays / "a.reply", 86, 500'000'000);
  write_file(replays / "B.REPLY", "xy");
  set_write_time(replays / "B.REPLY", 86, 0);
  write_file(replays / "empty.reply", "");
  set_write_time(replays / "empty.reply", 0, 250'000'000);
  write_file(replays / "old.Reply", "1234567");
  // A write time before 1970 has no elapsed time, so this file is still listed, with None in place
  // of a duration.
  set_write_time(replays / "old.Reply", -3600, 0);
  write_file(imports / "one" / "two" / "deep.reply", "abc");
  // The fraction keeps its leading digits and loses its trailing zeros: 123'456'700 ns becomes
  // ".1234567".
  set_write_time(imports / "one" / "two" / "deep.reply", 1'700'000'000, 123'456'700);
  write_file(imports / "top.reply", "abcd");
  set_write_time(imports / "top.reply", 5, 1);

  // Not listed: a replay in a sub-folder of the replay folder, other extensions, folders named like
  // replays, a name that is only the extension, links to replays in either place.
  write_file(replays / "sub" / "nested.reply", "n");
  write_file(replays / "notes.txt", "t");
  write_file(replays / "x.reply.bak", "t");
  write_file(replays / ".reply", "t");
  fs::create_directories(replays / "folder.reply");
  fs::create_directories(imports / "folder.reply" / "inner");
  fs::create_symlink(replays / "a.reply", replays / "link.reply");
  fs::create_symlink(imports / "top.reply", imports / "link.reply");
  // Imports are walked to every depth, so this link would bring in nested.reply if the walk
  // followed links to folders.
  fs::create_symlink(replays / "sub", imports / "linked-folder");
  // A FIFO has a matching name but is not a regular file. Opening one for reading can also block
  // until a writer appears.
  ASSERT_EQ(::mkfifo((replays / "pipe.reply").c_str(), 0600), 0);

  const nlohmann::json expected = {
      {(replays / "a.reply").string(), "5:Some(86.5s)"},
      {(replays / "B.REPLY").string(), "2:Some(86s)"},
      {(replays / "empty.reply").string(), "0:Some(250ms)"},
      {(replays / "old.Reply").string(), "7:None"},
      {(imports / "one" / "two" / "deep.reply").string(), "3:Some(1700000000.1234567s)"},
      {(imports / "top.reply").string(), "4:Some(5.000000001s)"},
  };
  // Comparing the whole object catches extra entries as well as missing ones and wrong stamps.
  EXPECT_EQ(listed(store), expected);
}

TEST_F(InventoryTest, StampFollowsLengthAndWriteTime) {
  write_file(imports / "r.reply", "abc");
  set_write_time(imports / "r.reply", 100, 0);
  const auto key = (imports / "r.reply").string();
  const auto first = listed(store)[key];
  // Listing again without a change must give the same stamp, otherwise an untouched file would
  // look modified.
  EXPECT_EQ(listed(store)[key], first);
  // Only the write time moves, by 1'000 ns, which is one microsecond and shows as "100.000001s".
  set_write_time(imports / "r.reply", 100, 1'000);
  EXPECT_EQ(listed(store)[key], "3:Some(100.000001s)");
  write_file(imports / "r.reply", "abcd");
  // Rewriting the file moved its write time, so it is put back to leave the length, 3 to 4, as the
  // one difference.
  set_write_time(imports / "r.reply", 100, 1'000);
  EXPECT_EQ(listed(store)[key], "4:Some(100.000001s)");
}

TEST_F(InventoryTest, ReplayFolderThatIsNoFolderListsImportsOnly) {
  write_file(imports / "i.reply", "i");
  write_file(outside / "plain.txt", "t");
  // An unset folder, a path that does not exist and a regular file are all treated as an empty
  // replay folder, without failing the listing.
  for (const fs::path& folder : {fs::path(), replays / "missing", outside / "plain.txt"}) {
    store.folder = folder;
    const auto result = listed(store);
    EXPECT_EQ(result.size(), 1u) << folder;
    EXPECT_TRUE(result.contains((imports / "i.reply").string())) << folder;
  }
}

TEST_F(InventoryTest, MissingImportsFolderListsReplayFolderOnly) {
  write_file(replays / "r.reply", "r");
  // Removes the folder the fixture made. Its absence must not cost the replay folder its entries.
  fs::remove_all(imports);
  const auto result = listed(store);
  EXPECT_EQ(result.size(), 1u);
  EXPECT_TRUE(result.contains((replays / "r.reply").string()));
}

TEST_F(InventoryTest, ReplayFolderReachedThroughALinkKeepsItsOwnText) {
  write_file(outside / "game" / "g.reply", "g");
  fs::create_symlink(outside / "game", scratch.path() / "game-link");
  // The folder itself may be a link, unlike the entries inside it. Keys start with the text the
  // store holds, not with the link's target.
  store.folder = scratch.path() / "game-link";
  const auto result = listed(store);
  EXPECT_EQ(result.size(), 1u);
  EXPECT_TRUE(result.contains((scratch.path() / "game-link" / "g.reply").string()));
}

TEST_F(InventoryTest, ReplayFolderSetToImportsListsEachReplayOnce) {
  write_file(imports / "same.reply", "s");
  write_file(imports / "deeper" / "d.reply", "d");
  const std::string text = imports.string();
  // The first walk's text is kept; texts that differ only in separators or "." are the same path.
  for (const std::string& folder : {text, text + "/", scratch.path().string() + "//data/./imports"}) {
    store.folder = folder;
    const auto result = listed(store);
    // The key is the folder text exactly as configured plus the name, with a separator added only
    // if the text does not already end in one.
    const std::string first_key = folder.back() == '/' ? folder + "same.reply" : folder + "/same.reply";
    EXPECT_EQ(result.size(), 2u) << folder << " " << result.dump();
    EXPECT_TRUE(result.contains(first_key)) << folder << " " << result.dump();
    // The replay folder's walk stops after one level, so this file is found by the imports walk
    // and has the plain imports path as its key.
    EXPECT_TRUE(result.contains((imports / "deeper" / "d.reply").string())) << folder;
  }
}

TEST_F(InventoryTest, ReplayFolderInsideImportsListsEachReplayOnce) {
  write_file(imports / "deeper" / "d.reply", "d");
  write_file(imports / "top.reply", "t");
  // The doubled and trailing separators make the replay folder's keys differ as text from those of
  // the imports walk, so plain string comparison would list d.reply twice.
  store.folder = imports.string() + "//deeper/";
  const auto result = listed(store);
  EXPECT_EQ(result.size(), 2u) << result.dump();
  EXPECT_TRUE(result.contains(imports.string() + "//deeper/d.reply")) << result.dump();
  EXPECT_TRUE(result.contains((imports / "top.reply").string())) << result.dump();
}

TEST_F(InventoryTest, PathsThatAreNotUtf8AreLeftOutAndTheRestListed) {
  write_file(replays / "good.reply", "g");
  write_file(replays / "bad-\xff.reply", "r");
  // Here the file's own name is plain ASCII and the bad byte sits in a parent folder. The whole
  // path becomes the JSON key, so it is left out too.
  write_file(imports / "bad-\xff-folder" / "r.reply", "r");
  write_file(imports / "\xC0\xAF.reply", "r");  // an overlong "/"
  write_file(imports / "ok" / "deep.reply", "d");
  EXPECT_EQ(keys_of(listed(store)),
            (std::set<std::string>{(replays / "good.reply").string(), (imports / "ok" / "deep.reply").string()}));
}

TEST_F(InventoryTest, AReplayFolderThatIsNotUtf8StillListsTheImports) {
  // Each path under this folder contains the bad byte, so the folder contributes nothing, yet the
  // imports are still listed.
  store.folder = outside / "replay-\xF6";
  write_file(store.folder / "in-odd-folder.reply", "r");
  write_file(imports / "top.reply", "t");
  EXPECT_EQ(keys_of(listed(store)), std::set<std::string>{(imports / "top.reply").string()});
}

TEST(ReplayWalk, EntriesThatVanishDuringTheWalkAreSkipped) {
  TempFolder scratch;
  const auto root = scratch.path() / "root";
  for (int i = 0; i < 50; ++i) write_file(root / ("r" + std::to_string(i) + ".reply"), "x");
  for (int i = 0; i < 5; ++i) write_file(root / ("sub" + std::to_string(i)) / "s.reply", "x");
  std::vector<std::string> seen;
  walk_replays(root.string(), unlimited_depth, [&](std::string path, std::string) {
    // The first callback removes everything but the file just reported, while the walk still has
    // the folder open. Names it has already read no longer exist when it examines them, and they
    // must be passed over without an error or a callback.
    if (seen.empty()) {
      // Everything else goes while the folder is being listed.
      for (const auto& entry : fs::directory_iterator(root)) {
        // If the first replay came from a sub-folder, that folder's path differs from the file's
        // and it is removed as well. The count stays at one either way.
        if (entry.path().string() != path) fs::remove_all(entry.path());
      }
    }
    seen.push_back(std::move(path));
  });
  EXPECT_EQ(seen.size(), 1u);
}

TEST(ReplayWalk, DepthLimitListsFolderEntriesWithoutEnteringThem) {
  TempFolder scratch;
  write_file(scratch.path() / "a" / "top.reply", "x");
  write_file(scratch.path() / "a" / "b" / "mid.reply", "x");
  write_file(scratch.path() / "a" / "b" / "c" / "low.reply", "x");
  const auto walk = [&](int depth) {
    std::set<std::string> names;
    walk_replays((scratch.path() / "a").string(), depth,
                 [&](std::string path, std::string) { names.insert(fs::path(path).filename().string()); });
    return names;
  };
  // The depth counts folder levels that are listed: 0 lists nothing, 1 gives the entries of "a",
  // and 2 adds those of "a/b". At the limit a sub-folder is met but not entered.
  EXPECT_EQ(walk(0), (std::set<std::string>{}));
  EXPECT_EQ(walk(1), (std::set<std::string>{"top.reply"}));
  EXPECT_EQ(walk(2), (std::set<std::string>{"top.reply", "mid.reply"}));
  EXPECT_EQ(walk(unlimited_depth), (std::set<std::string>{"top.reply", "mid.reply", "low.reply"}));
}

}  // namespace
}  // namespace zephlora::testing
