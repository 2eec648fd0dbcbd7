// Times `inventory` (both walks and the JSON reply text) over a tree of replay files, half in the
// replay folder and half in nested imports folders, side by side with
// `find <replay folder> <imports> -printf '%p %s %T@\n'` over the same tree in the same run.
// Prints figures only; it never passes or fails on time.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/store.h"
#include "replays/replay_hash.h"
#include "replays/replay_inventory.h"

// Builds a scratch tree of small files, then times `inventory`, the dump of its JSON and a spawned
// `find` in turn, round after round over the same tree. Each round adds one sample to three lists,
// whose medians make up the report. An extra first round fills the file system caches and its
// times are dropped. The tree is removed once the rounds are over, before anything is printed.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void write_replay(const fs::path& path, int number) {
  // Sizes run from 600 to 1499 bytes, filled with one repeated letter: number 901 gives 601 bytes
  // of 'r'.
  const std::string bytes(600 + number % 900, static_cast<char>('a' + number % 26));
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // A failed or short write ends the program, so the timings never run over an incomplete tree.
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    std::perror(path.c_str());
    std::exit(1);
  }
  ::close(fd);
}

// The name is the hash of "replay <number>", not of the file's contents, so the same number gives
// the same name in every run.
std::string replay_name(int number) {
  const std::string seed = "replay " + std::to_string(number);
  return zephlora::replay_hash(std::span(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size())) + ".reply";
}

/// Half the replays directly in the replay folder, half in imports/<a>/<b>/ (40 x 5 folders).
void build_tree(const fs::path& replays, const fs::path& imports, int count) {
  fs::create_directories(replays);
  // An odd count puts the extra file in imports: 7 splits into 3 and 4.
  const int in_folder = count / 2;
  for (int i = 0; i < in_folder; ++i) write_replay(replays / replay_name(i), i);
  for (int i = in_folder; i < count; ++i) {
    const int slot = i - in_folder;
    // Slots fill the 40 groups first and then move to the next part: slot 87 lands in
    // group7/part2, and slot 200 is back at group0/part0.
    const fs::path folder = imports / ("group" + std::to_string(slot % 40)) / ("part" + std::to_string(slot / 40 % 5));
    fs::create_directories(folder);
    write_replay(folder / replay_name(i), i);
  }
}

double run_find(const fs::path& replays, const fs::path& imports) {
  // The doubled backslash hands `find` the two characters \n, which it turns into a line break
  // itself.
  const std::string format = "%p %s %T@\\n";
  std::vector<std::string> arguments = {"find", replays.string(), imports.string(), "-printf", format};
  // These pointers lead into the strings of `arguments`, so that vector must not change until the
  // spawn has been made.
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = Clock::now();
  pid_t child = 0;
  if (posix_spawnp(&child, "find", &actions, nullptr, argv.data(), environ) != 0) {
    std::perror("find");
    std::exit(1);
  }
  // The clock stops only after the wait, so the time covers the process from its start to its
  // exit.
  int status = 0;
  ::waitpid(child, &status, 0);
  const auto end = Clock::now();
  posix_spawn_file_actions_destroy(&actions);
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Takes the upper middle value of an even count. The 21 rounds give index 10, the true middle. An
// empty list is not allowed.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 10'000;
  const int rounds = 21;
  // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
  // afterwards.
  std::string pattern = (fs::temp_directory_path() / "zephlora-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return 1;
  const fs::path root = pattern;

  zephlora::Store store;
  store.data_dir = root / "data";
  store.folder = root / "replays";
  // `inventory` gets only the store, while build_tree and run_find get this path, so it has to
  // name the imports folder that `inventory` walks.
  const fs::path imports = store.data_dir / "imports";
  build_tree(store.folder, imports, count);

  std::vector<double> walk_times, reply_times, find_times;
  std::size_t listed = 0, reply_bytes = 0;
  for (int round = -1; round < rounds; ++round) {  // round -1 warms the caches
    // Both inventory figures count from this one start, so the reply time includes the walk.
    // `find` runs after `end` and adds to neither.
    const auto start = Clock::now();
    const nlohmann::json result = zephlora::inventory(store);
    const auto walked = Clock::now();
    const std::string text = result.dump();
    const auto end = Clock::now();
    const double find_ms = run_find(store.folder, imports);
    listed = result.size();
    reply_bytes = text.size();
    // Skips the warm-up round's times. The listed count and reply size are overwritten each round,
    // so the report shows those of the last one.
    if (round < 0) continue;
    walk_times.push_back(std::chrono::duration<double, std::milli>(walked - start).count());
    reply_times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    find_times.push_back(find_ms);
  }
  fs::remove_all(root);

  const double walk = median(walk_times), reply = median(reply_times), find = median(find_times);
  std::printf("replay files: %d (%d in the replay folder, %d in imports at depth 3), listed %zu\n", count, count / 2,
              count - count / 2, listed);
  std::printf("rounds: %d, medians:\n", rounds);
  std::printf("  inventory (walks + map)          %8.2f ms\n", walk);
  std::printf("  inventory with JSON reply text   %8.2f ms\n", reply);
  std::printf("  find -printf '%%p %%s %%T@\\n'       %8.2f ms (process start included, output to /dev/null)\n", find);
  std::printf("  ratio inventory+JSON / find      %8.2f (target <= 1.5)\n", reply / find);
  // The lower bound of 1 avoids a division by zero when nothing was listed.
  std::printf("JSON reply: %zu bytes (%.1f bytes per replay)\n", reply_bytes,
              static_cast<double>(reply_bytes) / std::max<std::size_t>(listed, 1));
  return 0;
}
