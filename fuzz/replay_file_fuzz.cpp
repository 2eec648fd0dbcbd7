// Reading and importing one file named like a replay: a file of the fuzzer's bytes, made as long as the
// fuzzer says without writing the rest (around the replay size limit too), in the replay folder, in the
// imports folder or outside both, or a link to a pseudo-file or a device. Whatever it is, `read_replay`
// hands over at most a replay's size, `import_files` copies exactly what the file held when it was
// opened or nothing at all, and every refusal has its text.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "files/read_whole_file.h"
#include "replays/import_files.h"
#include "replays/read_replay.h"
#include "replays/replay_size.h"
#include "support/fake_shell_services.h"
#include "support/fuzz_support.h"

namespace {

using namespace zephlora;
using fuzzing::require;
namespace fs = std::filesystem;

constexpr const char* special_files[] = {"/proc/self/status", "/proc/self/pagemap", "/proc/self/maps",
                                         "/proc/self/stat",   "/dev/zero",          "/dev/null"};

/// The length the file is given: its bytes alone, a few more, the size limit give or take a little, or
/// far past it.
std::uint64_t length_for(std::uint8_t shape, std::uint16_t amount, std::size_t content) {
  switch ((shape >> 2) & 3) {
    case 0:
      return content;
    case 1:
      return content + amount;
    case 2:
      return replay_size_limit - 2 + amount % 5;
    default:
      return (1ull << 30) + amount;
  }
}

void make_file(const fs::path& path, std::string_view content, std::uint64_t length) {
  UniqueFd file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  require(file.valid(), "the replay file can be made");
  require(::write(file.get(), content.data(), content.size()) == static_cast<ssize_t>(content.size()), "filled");
  require(::ftruncate(file.get(), static_cast<off_t>(std::max<std::uint64_t>(length, content.size()))) == 0,
          "and sized");
}

/// The files directly in a folder.
std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) found.push_back(entry.path());
  }
  return found;
}

void check_read(Store& store, const fs::path& path, bool in_a_place, const struct stat* status) {
  auto file = read_replay(store, path);
  if (!file) {
    require(!file.error().empty(), "a refused read has a text");
    if (in_a_place && status != nullptr && S_ISREG(status->st_mode) &&
        static_cast<std::uint64_t>(status->st_size) > replay_size_limit) {
      require(file.error() == replay_too_large_text(static_cast<std::uint64_t>(status->st_size)),
              "a file past the limit is refused for its size");
    }
    return;
  }
  require(in_a_place, "only a file in a replay place is read");
  require(file->length <= replay_size_limit, "no reply is longer than a replay can be");
  require(status != nullptr && file->length == static_cast<std::uint64_t>(status->st_size),
          "the reply's length is the file's size");
}

void check_import(Store& store, const fs::path& imports, const fs::path& path, const struct stat* status) {
  const auto before = files_in(imports);
  testing::FakeShellServices shell;
  const Status imported = import_files(store, shell, std::vector<fs::path>{path});
  const auto after = files_in(imports);
  if (!imported) {
    require(!imported.error().empty(), "a refused import has a text");
    require(after.size() == before.size(), "a refused import leaves nothing in the imports folder");
    return;
  }
  require(status != nullptr && S_ISREG(status->st_mode), "only a regular file is imported");
  require(static_cast<std::uint64_t>(status->st_size) <= replay_size_limit, "only a file within the limit");
  for (const fs::path& entry : after) {
    if (entry == path) continue;
    require(fs::file_size(entry) <= replay_size_limit, "no imported copy is longer than a replay can be");
  }
  if (status->st_size <= 4096) {
    // A small file is compared whole with its copy.
    auto source = read_whole_file(path);
    require(source.ok(), "the source is still readable");
    bool found = false;
    for (const fs::path& entry : after) found = found || read_whole_file(entry).value() == *source;
    require(found, "the copy holds the source's bytes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::InputReader input({data, size});
  const std::uint8_t shape = input.byte();
  const std::uint16_t amount = input.u16();
  const std::string_view content = input.take(input.u16());

  const fs::path root = fuzzing::scratch_folder();
  fuzzing::empty_folder(root);
  Store store;
  store.data_dir = root / "data";
  store.folder = root / "replays";
  const fs::path imports = store.data_dir / "imports";
  fs::create_directories(imports);
  fs::create_directories(store.folder);
  fs::create_directories(root / "outside");

  const fs::path places[] = {store.folder, imports, root / "outside", imports / "deeper"};
  const fs::path folder = places[shape & 3];
  fs::create_directories(folder);
  const fs::path path = folder / "x.reply";
  const bool special = (shape & 0x10) != 0;
  if (special) {
    fs::create_symlink(special_files[amount % std::size(special_files)], path);
  } else {
    make_file(path, content, length_for(shape, amount, content.size()));
  }

  struct stat status;
  const bool exists = ::stat(path.c_str(), &status) == 0;
  // A link counts by its target, which for a pseudo-file or device lies in no replay place.
  const bool in_a_place = !special && (shape & 3) != 2;
  check_read(store, path, in_a_place, exists ? &status : nullptr);
  check_import(store, imports, path, exists ? &status : nullptr);
  return 0;
}
