// The art listing: which files of the card-art folder and the image folder are listed and granted.
#include "artwork/art_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "../support/fake_shell_services.h"
#include "../support/temp_folder.h"
#include "artwork/art_file.h"
#include "artwork/install_art_command.h"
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

/// A shell whose grants wait, once the first has begun, until the test lets them go: the walk is then
/// still running for as long as the test likes.
class HeldShellServices : public FakeShellServices {
 public:
  Status grant_asset(const std::filesystem::path& file) override {
    {
      std::unique_lock lock(hold_);
      started_ = true;
      changed_.notify_all();
      changed_.wait_for(lock, std::chrono::minutes(2), [this] { return released_; });
    }
    return FakeShellServices::grant_asset(file);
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
