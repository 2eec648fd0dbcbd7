#pragma once
// Scratch folders with a data folder, its imports folder and a replay folder, for the replay commands.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "main/reply.h"
#include "main/store.h"

namespace zephlora::testing {

namespace fs = std::filesystem;

/// A fresh folder under the system's temporary folder, removed with everything in it afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "zephlora-replays-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline void write_file(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  ASSERT_TRUE(out.good()) << path;
}

inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Sets a file's last-write time (without following a link).
inline void set_write_time(const fs::path& path, std::int64_t seconds, long nanoseconds) {
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

/// Everything a raw-bytes reply's descriptor reads from its start.
inline std::string read_descriptor(const RawFile& file) {
  std::string bytes(file.length, '\0');
  std::size_t used = 0;
  while (used < bytes.size()) {
    const ssize_t count = ::pread(file.fd.get(), bytes.data() + used, bytes.size() - used, static_cast<off_t>(used));
    if (count <= 0) break;
    used += static_cast<std::size_t>(count);
  }
  bytes.resize(used);
  return bytes;
}

/// A data folder with "imports" and a replay folder beside it, held in a Store.
class ReplayPlaces : public ::testing::Test {
 protected:
  ReplayPlaces() {
    data = scratch.path() / "data";
    imports = data / "imports";
    replays = scratch.path() / "replays";
    outside = scratch.path() / "outside";
    fs::create_directories(imports);
    fs::create_directories(replays);
    fs::create_directories(outside);
    store.data_dir = data;
    store.folder = replays;
  }

  ScratchFolder scratch;
  fs::path data, imports, replays, outside;
  Store store;
};

}  // namespace zephlora::testing
