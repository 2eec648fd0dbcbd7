// The art listing: which files of the card-art folder and the image folder are listed and granted.
#include "artwork/art_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "../support/fake_shell_services.h"
#include "../support/served_asset.h"
#include "../support/temp_folder.h"
#include "artwork/art_file.h"
#include "artwork/install_art_command.h"
#include "files/asset_grants.h"
#include "host/command_table.h"

namespace zephlora {
namespace {

using testing::FakeShellServices;
using testing::TempFolder;
using testing::write_file;

TEST(IsArtFile, ExtensionOfTheLastComponentIgnoringLetterCase) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"a.png", true},      {"a.PNG", true},   {"a.Jpg", true},       {"dir/a.jpeg", true},
      {"x.jpg.png", true},  {"a.gif", false},  {"png", false},        {".png", false},
      {"dir/.png", false},  {"..", false},     {"a.png.txt", false},  {"a.", false},
      {"dir.png/a", false}, {"a.pngx", false}, {"a.\xff\xfe", false}, {"archive/a.jpg/", true},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(is_art_file(path), expected) << path;
}

TEST(ArtRoots, TheImageFolderJoinsOnlyAsANonEmptyText) {
  const std::filesystem::path data = "/data";
  EXPECT_EQ(art_roots(data, nullptr), std::vector<std::filesystem::path>{"/data/commons-cards"});
  EXPECT_EQ(art_roots(data, ""), std::vector<std::filesystem::path>{"/data/commons-cards"});
  EXPECT_EQ(art_roots(data, 5), std::vector<std::filesystem::path>{"/data/commons-cards"});
  EXPECT_EQ(art_roots(data, nlohmann::json::array({"/x"})), std::vector<std::filesystem::path>{"/data/commons-cards"});
  EXPECT_EQ(art_roots(data, " /pictures "), (std::vector<std::filesystem::path>{"/data/commons-cards", " /pictures "}));
}

struct Listing {
  Store store;
  FakeShellServices shell;
  CommandContext context{store, shell};

  Reply run() { return art_files_command(context, Request{"art_files", nlohmann::json::object()}); }
};

std::vector<std::string> texts_of(const Reply& reply) {
  return std::get<nlohmann::json>(reply).get<std::vector<std::string>>();
}

TEST(ArtFiles, NothingInstalledAndNoImageFolderGivesAnEmptyList) {
  TempFolder folder;
  Listing listing;
  listing.store.data_dir = folder.path();
  listing.store.settings = {{"Images", ""}};
  Reply reply = listing.run();
  ASSERT_TRUE(std::holds_alternative<nlohmann::json>(reply));
  EXPECT_EQ(std::get<nlohmann::json>(reply), nlohmann::json::array());
  EXPECT_TRUE(listing.shell.granted.empty());
}

TEST(ArtFiles, ListsRegularPictureFilesDepthFirstInstalledFirstAndGrantsEach) {
  TempFolder folder;
  const auto cards = folder / "data" / "commons-cards";
  const auto images = folder / "my pictures";
  std::filesystem::create_directories(cards / "nested" / "deeper");
  std::filesystem::create_directories(images / "set");
  for (const char* name : {"na_00_basic_a_n_1.png", "portrait_01.png", "B.JPG", ".index-v3", "notes.txt", ".png",
                           "nested/x.jpeg", "nested/deeper/y.png", "nested/z.png"}) {
    write_file(cards / name, "picture");
  }
  write_file(folder / "outside.png", "outside");
  std::filesystem::create_directories(folder / "outside-folder");
  write_file(folder / "outside-folder" / "linked.png", "linked");
  std::filesystem::create_symlink(folder / "outside.png", cards / "link.png");
  std::filesystem::create_directory_symlink(folder / "outside-folder", cards / "linked-folder");
  std::filesystem::create_directory(cards / "folder.png");
  write_file(images / "Foo-Bar.Baz.PNG", "mine");
  write_file(images / "set" / "c.png", "mine");

  Listing listing;
  listing.store.data_dir = folder / "data";
  listing.store.settings = {{"Images", images.string()}, {"Language", "en"}};
  const auto listed = texts_of(listing.run());

  const std::vector<std::string> installed = {(cards / "na_00_basic_a_n_1.png").string(),
                                              (cards / "portrait_01.png").string(),
                                              (cards / "B.JPG").string(),
                                              (cards / "nested/x.jpeg").string(),
                                              (cards / "nested/deeper/y.png").string(),
                                              (cards / "nested/z.png").string()};
  const std::vector<std::string> own = {(images / "Foo-Bar.Baz.PNG").string(), (images / "set/c.png").string()};
  ASSERT_EQ(listed.size(), installed.size() + own.size());
  EXPECT_TRUE(std::is_permutation(listed.begin(), listed.begin() + 6, installed.begin()));
  EXPECT_TRUE(std::is_permutation(listed.begin() + 6, listed.end(), own.begin()));

  // Depth first: everything below "nested" comes in one run, "deeper" inside it in one run too.
  auto position = [&](const std::filesystem::path& path) {
    return std::ranges::find(listed, path.string()) - listed.begin();
  };
  auto nested = {position(cards / "nested/x.jpeg"), position(cards / "nested/deeper/y.png"),
                 position(cards / "nested/z.png")};
  EXPECT_EQ(std::ranges::max(nested) - std::ranges::min(nested), 2);

  std::vector<std::string> granted;
  for (const auto& path : listing.shell.granted) granted.push_back(path.string());
  EXPECT_EQ(granted, listed);
}

TEST(ArtFiles, AFileTheShellRefusesToGrantIsLeftOut) {
  TempFolder folder;
  const auto cards = folder / "commons-cards";
  std::filesystem::create_directories(cards);
  write_file(cards / "kept.png", "picture");
  write_file(cards / "refused.png", "picture");
  Listing listing;
  listing.store.data_dir = folder.path();
  listing.store.settings = {{"Images", ""}};
  listing.shell.refused_grants.insert(cards / "refused.png");
  EXPECT_EQ(texts_of(listing.run()), std::vector<std::string>{(cards / "kept.png").string()});
}

TEST(ArtFiles, AMissingImageFolderAndARootThatIsALink) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "real-cards");
  write_file(folder / "real-cards" / "a.png", "a");
  std::filesystem::create_directories(folder / "data");
  std::filesystem::create_directory_symlink(folder / "real-cards", folder / "data" / "commons-cards");

  Listing listing;
  listing.store.data_dir = folder / "data";
  listing.store.settings = {{"Images", (folder / "no such folder").string()}};
  EXPECT_EQ(texts_of(listing.run()), std::vector<std::string>{(folder / "data" / "commons-cards" / "a.png").string()});
}

TEST(ArtFiles, PathsThatAreNotUtf8AreLeftOutAndTheRestListed) {
  TempFolder folder;
  const auto cards = folder / "data" / "commons-cards";
  const auto images = folder / "my pictures";
  // In both roots: a file, and a folder holding a file, whose names are not UTF-8 (Latin-1 "ö", a lone
  // continuation byte), beside well-named pictures.
  for (const auto& root : {cards, images}) {
    std::filesystem::create_directories(root / "sub-\xF6");
    write_file(root / "bad\xff.png", "x");
    write_file(root / "sub-\xF6" / "inside.png", "x");
    write_file(root / "\x80.jpg", "x");
  }
  write_file(cards / "na_00_basic_a_n_1.png", "picture");
  write_file(images / "Foo-Bar.png", "mine");

  Listing listing;
  listing.store.data_dir = folder / "data";
  listing.store.settings = {{"Images", images.string()}};
  EXPECT_EQ(texts_of(listing.run()),
            (std::vector<std::string>{(cards / "na_00_basic_a_n_1.png").string(), (images / "Foo-Bar.png").string()}));
  // Only what is listed is granted.
  ASSERT_EQ(listing.shell.granted.size(), 2u);
}

/// Grants into the real grant table, as the application's shell does.
class GrantingShell : public FakeShellServices {
 public:
  Status grant_asset(const std::shared_ptr<const HeldFolder>& root, const std::filesystem::path& relative) override {
    asked.push_back(root->path() / relative);
    return grants.grant(root, relative);
  }

  /// What the asset scheme serves for a listed path: the bytes of the file it opens, or the refusal.
  Result<std::string> serve(const std::string& path) const { return testing::serve_asset(grants, "/" + path); }

  AssetGrants grants;
  std::vector<std::filesystem::path> asked;  // every file the listing asked to grant
};

TEST(ArtFilesServed, EveryListedPictureOfBothRootsIsServedAndItsReplacementToo) {
  TempFolder folder;
  // The card-art folder, reached through a link as a data folder on another disk may be.
  write_file(folder / "real-cards" / "na_00_basic_a_n_1.png", "installed");
  write_file(folder / "real-cards" / "portrait_01.png", "portrait");
  std::filesystem::create_directories(folder / "data");
  std::filesystem::create_directory_symlink(folder / "real-cards", folder / "data" / "commons-cards");
  write_file(folder / "my pictures" / "set" / "c.png", "mine");

  Store store;
  store.data_dir = folder / "data";
  store.settings = {{"Images", (folder / "my pictures").string()}};
  GrantingShell shell;
  CommandContext context{store, shell};
  Reply reply = art_files_command(context, Request{"art_files", nlohmann::json::object()});
  const auto listed = texts_of(reply);
  ASSERT_EQ(listed.size(), 3u);
  std::vector<std::string> served;
  for (const auto& path : listed) {
    auto bytes = shell.serve(path);
    ASSERT_TRUE(bytes.ok()) << path << ": " << bytes.error();
    served.push_back(*bytes);
  }
  std::ranges::sort(served);
  EXPECT_EQ(served, (std::vector<std::string>{"installed", "mine", "portrait"}));

  // Replaced by a rename while the program runs (a new installation, an editor's save): served again
  // before any new listing.
  const auto card = folder / "data" / "commons-cards" / "na_00_basic_a_n_1.png";
  write_file(folder / "real-cards" / "new.tmp", "reinstalled");
  std::filesystem::rename(folder / "real-cards" / "new.tmp", folder / "real-cards" / "na_00_basic_a_n_1.png");
  EXPECT_EQ(*shell.serve(card.string()), "reinstalled");
  write_file(folder / "my pictures" / "set" / ".c.png.swp", "edited");
  std::filesystem::rename(folder / "my pictures" / "set" / ".c.png.swp", folder / "my pictures" / "set" / "c.png");
  EXPECT_EQ(*shell.serve((folder / "my pictures" / "set" / "c.png").string()), "edited");
}

TEST(ArtFilesServed, TheChosenFolderSwappedForALinkServesNothingUntilItIsNamedAgain) {
  // The chosen folder itself is exchanged, round after round, with a link to a private folder holding a
  // picture of the same name: once the path has named another folder, nothing of it is listed or served.
  TempFolder folder;
  const auto chosen = folder / "chosen";
  const auto staged = folder / "staged";
  write_file(chosen / "c_01.png", "picture");
  write_file(folder / "private" / "c_01.png", "secret");
  write_file(folder / "private" / "only-private.png", "secret");
  std::filesystem::create_directory_symlink(folder / "private", staged);

  Store store;
  store.data_dir = folder / "data";
  store.settings = {{"Images", chosen.string()}};
  GrantingShell shell;
  CommandContext context{store, shell};
  const auto list = [&] {
    return texts_of(art_files_command(context, Request{"art_files", nlohmann::json::object()}));
  };
  const std::string picture = (chosen / "c_01.png").string();
  ASSERT_EQ(list(), std::vector<std::string>{picture});
  ASSERT_EQ(*shell.serve(picture), "picture");

  constexpr int rounds = 2000;
  int listed = 0;
  int served = 0;
  for (int round = 0; round < rounds; ++round) {
    // Odd rounds put the chosen folder back under its name: it was given up all the same.
    ASSERT_EQ(::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, chosen.c_str(), RENAME_EXCHANGE), 0)
        << std::strerror(errno);
    listed += static_cast<int>(list().size());
    served += shell.serve(picture).ok();
    served += shell.serve((chosen / "only-private.png").string()).ok();
  }
  EXPECT_EQ(listed, 0);
  EXPECT_EQ(served, 0);

  // Named again (a save of `Images`), the folder the path names now is listed and served.
  ASSERT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(chosen)));
  store.images_named += 1;
  EXPECT_EQ(list(), std::vector<std::string>{picture});
  EXPECT_EQ(*shell.serve(picture), "picture");
}

TEST(ArtFilesServed, AFolderSwappedForALinkWhileListingNeverListsGrantsOrServesWhatItLeadsTo) {
  // Someone who may write into the picture folder exchanges a folder of it with a link to a private
  // folder, over and over, while the picture folder is listed and its pictures are served.
  TempFolder folder;
  const auto pictures = folder / "pictures";
  write_file(pictures / "set" / "c_01.png", "picture");
  write_file(folder / "private" / "c_01.png", "secret");
  write_file(folder / "private" / "only-private.png", "secret");
  std::filesystem::create_directory_symlink(folder / "private", pictures / "staged");
  // The exchange moves the real folder between the two names: its picture is listed under either.
  const std::vector<std::string> inside = {(pictures / "set" / "c_01.png").string(),
                                           (pictures / "staged" / "c_01.png").string()};

  std::atomic<bool> listing{true};
  std::atomic<int> swaps{0};
  std::atomic<int> swap_error{0};
  std::thread swapper([&] {
    const auto staged = pictures / "staged";
    const auto set = pictures / "set";
    while (listing) {
      if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, set.c_str(), RENAME_EXCHANGE) != 0) {
        swap_error = errno;
        return;
      }
      ++swaps;
    }
  });
  while (swaps == 0 && swap_error == 0) std::this_thread::yield();

  // Enough rounds that the folder was seen as a folder and as a link many times each.
  constexpr int least_rounds = 2000;
  constexpr int least_each = 100;
  constexpr int most_rounds = 200000;
  GrantingShell shell;
  int rounds = 0;
  int granted_rounds = 0;
  int served_rounds = 0;
  int outside_listed = 0;
  int outside_asked = 0;
  int secret_served = 0;
  for (; rounds < most_rounds && swap_error == 0; ++rounds) {
    if (rounds >= least_rounds && granted_rounds >= least_each && served_rounds >= least_each) break;
    shell.asked.clear();
    const auto listed = list_art_files(shell, {testing::held(pictures)}).get<std::vector<std::string>>();
    // The walk itself never reaches into the private folder, whatever the grant would say.
    for (const auto& asked : shell.asked) outside_asked += asked.filename() == "only-private.png";
    bool granted = false;  // everything listed has been granted
    for (const auto& path : listed) {
      if (std::ranges::find(inside, path) == inside.end())
        ++outside_listed;
      else
        granted = true;
      auto served = shell.serve(path);
      if (served.ok() && *served == "secret") ++secret_served;
      if (served.ok() && *served == "picture") ++served_rounds;
    }
    if (granted) ++granted_rounds;
  }
  listing = false;
  swapper.join();
  ASSERT_EQ(swap_error, 0) << "exchanging the folder and the link: " << std::strerror(swap_error);
  EXPECT_EQ(secret_served, 0) << "the private file was served " << secret_served << " times in " << rounds
                              << " rounds (" << swaps << " swaps)";
  EXPECT_EQ(outside_listed, 0);
  EXPECT_EQ(outside_asked, 0);
  // The race was run: the picture was listed, granted and served while the swaps went on.
  EXPECT_GE(granted_rounds, least_each) << rounds << " rounds, " << swaps << " swaps";
  EXPECT_GE(served_rounds, least_each) << rounds << " rounds, " << swaps << " swaps";
}

/// A shell whose grants wait, once the first has begun, until the test lets them go: the walk is then
/// still running for as long as the test likes.
class HeldShellServices : public FakeShellServices {
 public:
  Status grant_asset(const std::shared_ptr<const HeldFolder>& root, const std::filesystem::path& relative) override {
    {
      std::unique_lock lock(hold_);
      started_ = true;
      changed_.notify_all();
      changed_.wait_for(lock, std::chrono::minutes(2), [this] { return released_; });
    }
    return FakeShellServices::grant_asset(root, relative);
  }
  bool wait_until_started() {
    std::unique_lock lock(hold_);
    return changed_.wait_for(lock, std::chrono::minutes(2), [this] { return started_; });
  }
  void release() {
    std::lock_guard lock(hold_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex hold_;
  std::condition_variable changed_;
  bool started_ = false;
  bool released_ = false;
};

/// The one reply of a request, with the thread that gave it.
struct AwaitedReply {
  std::mutex mutex;
  std::condition_variable arrived;
  std::optional<Reply> reply;
  std::thread::id thread;

  Responder responder() {
    return [this](Reply answer) {
      std::lock_guard lock(mutex);
      reply = std::move(answer);
      thread = std::this_thread::get_id();
      arrived.notify_all();
    };
  }
  bool has_arrived() {
    std::lock_guard lock(mutex);
    return reply.has_value();
  }
  bool wait() {
    std::unique_lock lock(mutex);
    return arrived.wait_for(lock, std::chrono::minutes(2), [this] { return reply.has_value(); });
  }
};

TEST(ArtFilesCommand, WalksOffTheCallingThreadAndAnswersTheSameListOnceEveryFileIsGranted) {
  TempFolder folder;
  const auto images = folder / "my pictures";
  write_file(folder / "data" / "commons-cards" / "portrait_01.png", "picture");
  write_file(images / "a.png", "mine");
  write_file(images / "set" / "b.jpg", "mine");
  write_file(images / "notes.txt", "not a picture");

  Listing direct;
  direct.store.data_dir = folder / "data";
  direct.store.settings = {{"Images", images.string()}};
  const auto expected = texts_of(direct.run());
  ASSERT_EQ(expected.size(), 3u);

  Store store;
  store.data_dir = folder / "data";
  store.settings = {{"Images", images.string()}};
  HeldShellServices shell;
  AwaitedReply answer;
  ASSERT_TRUE(
      invoke_handler(CommandContext{store, shell}, Request{"art_files", nlohmann::json::object()}, answer.responder()));
  // The request was taken and the caller is free while the walk is under way.
  ASSERT_TRUE(shell.wait_until_started());
  EXPECT_FALSE(answer.has_arrived());
  ASSERT_TRUE(store.settings_lock.try_lock()) << "the walk holds the settings lock";
  store.settings_lock.unlock();

  shell.release();
  ASSERT_TRUE(answer.wait());
  EXPECT_NE(answer.thread, std::this_thread::get_id());
  ASSERT_TRUE(std::holds_alternative<nlohmann::json>(*answer.reply));
  EXPECT_EQ(texts_of(*answer.reply), expected);
  std::vector<std::string> granted;
  for (const auto& path : shell.granted) granted.push_back(path.string());
  EXPECT_EQ(granted, expected);  // every listed file was granted before the answer
}

TEST(InstallArtCommand, RepliesNullWhenInstalledAndTheRunsTextOtherwise) {
  TempFolder folder;
  Store store;
  FakeShellServices shell;
  CommandContext context{store, shell};
  store.data_dir = folder.path();

  std::filesystem::create_directories(folder / "commons-cards" / ".index-v3");
  Reply installed = install_art_command(context, Request{"install_art", nlohmann::json::object()});
  ASSERT_TRUE(std::holds_alternative<nlohmann::json>(installed));
  EXPECT_TRUE(std::get<nlohmann::json>(installed).is_null());

  std::filesystem::remove_all(folder / "commons-cards");
  write_file(folder / "commons-cards", "a file where the folder belongs");
  Reply failed = install_art_command(context, Request{"install_art", nlohmann::json::object()});
  ASSERT_TRUE(std::holds_alternative<Failure>(failed));
  EXPECT_EQ(std::get<Failure>(failed).text, "Not a directory");
  EXPECT_TRUE(shell.events.empty());
}

}  // namespace
}  // namespace zephlora
