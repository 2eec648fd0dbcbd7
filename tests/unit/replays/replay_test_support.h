#pragma once
// A scratch folder with a data folder, its imports folder and a replay folder, for the replay commands.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../support/temp_folder.h"
#include "commands/reply.h"
#include "commands/store.h"

namespace zephlora::testing {

namespace fs = std::filesystem;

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

/// Makes a file of `size` bytes without writing them: a sparse file of zeros after `start`.
inline void write_sparse_file(const fs::path& path, const std::string& start, std::uint64_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0) << path;
  ASSERT_EQ(::write(fd, start.data(), start.size()), static_cast<ssize_t>(start.size()));
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
  ::close(fd);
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

  TempFolder scratch;
  fs::path data, imports, replays, outside;
  Store store;
};

}  // namespace zephlora::testing
