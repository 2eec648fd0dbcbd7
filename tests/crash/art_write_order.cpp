// The card-art installation's write order, seen through the file system: the program's calls of fsync(2),
// syncfs(2) and rename(2) are recorded (this executable defines them, passing each on to the C library),
// and a power cut is played at the moment the marker ".index-v3" takes its name. Every other file of the
// card-art folder must then be on disk already: either its content flushed under its temporary name, then
// the name it lies under given by a rename, then that folder entry flushed; or the name given by a rename
// and then everything on its file system flushed at once.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "artwork/install_commons_art.h"
#include "artwork/test_pictures.h"
#include "artwork/test_zip.h"
#include "support/fake_shell_services.h"
#include "support/temp_folder.h"

namespace {

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

struct Call {
  enum Kind { FlushFile, FlushFolder, FlushFileSystem, Rename } kind;
  FileId file;               // the file or folder flushed (of a file system: its device), or the file renamed
  std::filesystem::path to;  // of a rename
};

std::mutex recorded_lock;
std::vector<Call> recorded;
/// Whether a rename that would give the marker its name fails (EIO), as on a disk that stops taking
/// writes at that moment.
std::atomic<bool> refuse_marker = false;

void record(Call call) {
  std::lock_guard guard(recorded_lock);
  recorded.push_back(std::move(call));
}

template <class Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto pass_on = real<int (*)(int)>("fsync");
  const int result = pass_on(fd);
  struct stat status;
  if (result == 0 && ::fstat(fd, &status) == 0) {
    record({S_ISDIR(status.st_mode) ? Call::FlushFolder : Call::FlushFile, {status.st_dev, status.st_ino}, {}});
  }
  return result;
}

extern "C" int syncfs(int fd) noexcept {
  static const auto pass_on = real<int (*)(int)>("syncfs");
  const int result = pass_on(fd);
  struct stat status;
  if (result == 0 && ::fstat(fd, &status) == 0) record({Call::FlushFileSystem, {status.st_dev, 0}, {}});
  return result;
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto pass_on = real<int (*)(const char*, const char*)>("rename");
  struct stat status;
  const bool known = ::lstat(from, &status) == 0;
  if (refuse_marker && std::string_view(to).ends_with("/.index-v3")) {
    errno = EIO;
    return -1;
  }
  const int result = pass_on(from, to);
  if (result == 0 && known) record({Call::Rename, {status.st_dev, status.st_ino}, to});
  return result;
}

namespace zephlora {
namespace {

namespace fs = std::filesystem;

FileId id_of(const fs::path& path) {
  struct stat status;
  if (::lstat(path.c_str(), &status) != 0) return {};
  return {status.st_dev, status.st_ino};
}

/// Whether the file at `path` was on disk before call number `cut`: its content flushed, then a rename
/// gave it that name, then a flush of the folder took that name to disk; or a rename gave it that name and
/// then its whole file system was flushed. The reason when it was not.
std::optional<std::string> not_on_disk_before(const fs::path& path, std::size_t cut, const std::vector<Call>& calls) {
  const FileId file = id_of(path);
  const FileId folder = id_of(path.parent_path());
  std::optional<std::size_t> content_flushed;
  std::optional<std::size_t> named;
  std::optional<std::size_t> renamed;  // with or without its content flushed first
  for (std::size_t at = 0; at < cut; ++at) {
    const Call& call = calls[at];
    if (call.kind == Call::FlushFile && call.file == file && !named) content_flushed = at;
    if (call.kind == Call::Rename && call.file == file && call.to == path) {
      renamed = at;
      if (content_flushed) named = at;
    }
    if (call.kind == Call::FlushFolder && call.file == folder && named) return std::nullopt;
    if (call.kind == Call::FlushFileSystem && call.file.device == file.device && renamed) return std::nullopt;
  }
  if (!content_flushed) return "its content was never flushed";
  if (!named) return "it was not renamed into place after its content was flushed";
  return "its folder was not flushed after it took its name";
}

TEST(ArtWriteOrder, EveryInstalledFileIsOnDiskBeforeTheMarkerTakesItsName) {
  testing::TempFolder root;
  const fs::path data_dir = root / "data";
  const fs::path downloads = root / "Downloads";
  const fs::path card_folder = data_dir / "commons-cards";
  fs::create_directories(data_dir);
  fs::create_directories(downloads);
  testing::TestZip zip;
  zip.add("kestrava_commons_re/cards/na_00_basic_a_n_1.png", testing::make_png(40, 56))
      .add("kestrava_commons_re/cards/Oath Sable.jpg", testing::make_jpeg(40, 56))
      .add("kestrava_commons_re/old_series/kestrava_na/tarots/tarot_01.png", testing::make_png(156, 192))
      .add("kestrava_commons_re/old_series/kestrava_na/tarots/tarot_02.png", testing::make_jpeg(156, 192));
  zip.write(downloads / "kestrava_commons_re.zip");

  testing::FakeShellServices shell;
  const ArtInstallSources sources{downloads, "http://127.0.0.1:9/unused", embedded_art_game_data()};
  {
    std::lock_guard guard(recorded_lock);
    recorded.clear();
  }
  const Status status = install_commons_art(shell, data_dir, sources);
  ASSERT_TRUE(status.ok()) << status.error();
  std::vector<Call> calls;
  {
    std::lock_guard guard(recorded_lock);
    calls = recorded;
  }

  const fs::path marker = card_folder / ".index-v3";
  std::optional<std::size_t> marker_named;
  for (std::size_t at = 0; at < calls.size(); ++at) {
    if (calls[at].kind == Call::Rename && calls[at].to == marker) marker_named = at;
  }
  ASSERT_TRUE(marker_named) << "the marker never took its name by a rename";
  EXPECT_EQ(not_on_disk_before(marker, calls.size(), calls), std::nullopt) << "the marker itself";

  std::set<std::string> installed;
  for (const auto& entry : fs::directory_iterator(card_folder)) {
    if (entry.path() == marker) continue;
    installed.insert(entry.path().filename());
    EXPECT_EQ(not_on_disk_before(entry.path(), *marker_named, calls), std::nullopt) << entry.path().filename();
  }
  EXPECT_EQ(installed, (std::set<std::string>{"na_00_basic_a_n_1.png", "na_00_basic_a_n_2.jpg", "portrait_01.png",
                                              "portrait_02.png"}));
}

TEST(ArtWriteOrder, AMarkerThatCannotBeWrittenTakesEveryInstalledFileAwayAgain) {
  testing::TempFolder root;
  const fs::path data_dir = root / "data";
  const fs::path downloads = root / "Downloads";
  const fs::path card_folder = data_dir / "commons-cards";
  fs::create_directories(card_folder);
  fs::create_directories(downloads);
  testing::write_file(card_folder / "notes.txt", "the player's own file");
  testing::TestZip zip;
  zip.add("kestrava_commons_re/cards/na_00_basic_a_n_1.png", testing::make_png(40, 56))
      .add("kestrava_commons_re/old_series/kestrava_na/tarots/tarot_01.png", testing::make_png(156, 192));
  zip.write(downloads / "kestrava_commons_re.zip");

  testing::FakeShellServices shell;
  const ArtInstallSources sources{downloads, "http://127.0.0.1:9/unused", embedded_art_game_data()};
  refuse_marker = true;
  const Status status = install_commons_art(shell, data_dir, sources);
  refuse_marker = false;
  ASSERT_FALSE(status.ok());
  // Nothing stays that no marker vouches for; the player's own file is left alone.
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(card_folder)) left.insert(entry.path().filename());
  EXPECT_EQ(left, (std::set<std::string>{"notes.txt"}));
}

}  // namespace
}  // namespace zephlora
