// Crash consistency of the files written through write_atomic: a child process, like the program, sweeps
// the data folder when it starts, then changes the settings and imports replays in a loop and is killed at
// a random moment, again and again. After every kill "settings.json" must hold one whole settings object,
// every imported replay must hold exactly the bytes its name stands for, and the temporary files of
// interrupted writes must not pile up.
//
// The sweep knows our temporary files by a user extended attribute, which not every file system keeps (a
// tmpfs before Linux 6.6 keeps none): the data folder goes into the temporary folder when it keeps them,
// else into the folder the check runs in (under ctest, the build folder). Where neither keeps them, the
// files of interrupted writes cannot be told from another program's and are never swept: then only that
// part is left out, and the check says so.
//
//   crash_consistency [KILLS]   (default 1000) prints its figures and exits 1 on the first fault
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "commands/store.h"
#include "files/temporary_name.h"
#include "files/write_atomic.h"
#include "host/data_folder_sweep.h"
#include "host/settings.h"
#include "host/settings_commands.h"
#include "host/zoom.h"
#include "replays/import_files.h"
#include "replays/replay_hash.h"
#include "support/fake_shell_services.h"
#include "support/left_temporaries.h"

namespace fs = std::filesystem;
using namespace zephlora;

namespace {

constexpr int replay_count = 16;

std::string read_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string hash_of(const std::string& bytes) {
  return replay_hash({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

/// Replays of up to 256 KiB, so that a kill often lands inside a copy.
std::vector<fs::path> make_replays(const fs::path& folder) {
  fs::create_directories(folder);
  std::vector<fs::path> paths;
  std::mt19937 random(7);
  for (int index = 0; index < replay_count; ++index) {
    std::string bytes(1000 + random() % (256 * 1024), '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    paths.push_back(folder / ("replay " + std::to_string(index) + ".reply"));
    std::ofstream(paths.back(), std::ios::binary) << bytes;
  }
  return paths;
}

/// The child: the sweep of a starting program, then settings changes and imports, one after the other,
/// until it is killed. Counts its writes in memory shared with the parent.
[[noreturn]] void write_until_killed(const fs::path& data_dir, const std::vector<fs::path>& replays,
                                     std::atomic<long>* writes) {
  remove_stale_temporaries_of_data_folder(data_dir);
  Store store;
  store.data_dir = data_dir;
  store.settings = load_settings(data_dir);
  testing::FakeShellServices shell;
  for (long round = 0;; ++round) {
    nlohmann::json change = {{"Zoom", zoom_steps[round % zoom_steps.size()]},
                             {"Images", std::string(static_cast<std::size_t>(round % 5000), 'x')}};
    if (round % 3 == 0) change["ShareReplays"] = round % 2 == 0;
    if (configure_settings(store, change).ok()) ++*writes;
    const fs::path& replay = replays[static_cast<std::size_t>(round) % replays.size()];
    if (import_files(store, shell, std::vector<fs::path>{replay}).ok()) ++*writes;
  }
}

struct Check {
  std::vector<std::string> faults;
  int temporary_files = 0;
};

int count_temporary_files(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) count += is_temporary_name(entry.path().filename().string());
  return count;
}

Check check_data_folder(const fs::path& data_dir, const std::vector<std::string>& replay_hashes) {
  Check check;
  const std::string settings = read_file(data_dir / "settings.json");
  const auto parsed = nlohmann::json::parse(settings, nullptr, false);
  if (!fs::exists(data_dir / "settings.json")) {
    check.faults.push_back("settings.json is missing");
  } else if (settings.empty()) {
    check.faults.push_back("settings.json is empty");
  } else if (!parsed.is_object() || !parsed.contains("Zoom") || !parsed["Images"].is_string() ||
             parsed["Images"].get<std::string>().find_first_not_of('x') != std::string::npos) {
    check.faults.push_back("settings.json is torn: " + settings.substr(0, 80));
  }
  if (fs::exists(data_dir / consent_marker_name) && read_file(data_dir / consent_marker_name) != "1") {
    check.faults.push_back("the consent marker is torn");
  }
  for (const auto& entry : fs::directory_iterator(data_dir / "imports")) {
    const std::string name = entry.path().filename();
    if (is_temporary_name(name)) continue;
    const std::string hash = name.substr(0, name.size() - 6);
    if (!name.ends_with(".reply") || std::ranges::find(replay_hashes, hash) == replay_hashes.end()) {
      check.faults.push_back("unexpected file in imports: " + name);
    } else if (hash_of(read_file(entry.path())) != hash) {
      check.faults.push_back("imported replay torn: " + name);
    }
  }
  check.temporary_files = count_temporary_files(data_dir) + count_temporary_files(data_dir / "imports");
  return check;
}

/// A new scratch folder in `parent`; none when it cannot be made.
std::optional<fs::path> make_scratch_in(const fs::path& parent) {
  std::string pattern = (parent / "zephlora-crash.XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  return fs::path(pattern);
}

struct Scratch {
  fs::path folder;
  bool keeps_marks = false;
};

/// The first of the temporary folder and the working folder where our temporary files keep their mark; the
/// temporary folder when neither does.
std::optional<Scratch> make_scratch() {
  std::error_code error;
  const fs::path candidates[] = {fs::temp_directory_path(error), fs::current_path(error)};
  for (const fs::path& parent : candidates) {
    if (parent.empty()) continue;
    auto folder = make_scratch_in(parent);
    if (!folder) continue;
    if (testing::folder_keeps_marks(*folder)) return Scratch{*folder, true};
    fs::remove_all(*folder, error);
  }
  auto folder = make_scratch_in(candidates[0].empty() ? candidates[1] : candidates[0]);
  if (!folder) return std::nullopt;
  return Scratch{*folder, false};
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 1000;
  const auto made = make_scratch();
  if (!made) return 2;
  const fs::path scratch = made->folder;
  if (!made->keeps_marks) {
    std::printf(
        "crash consistency: neither the temporary folder nor the working folder keeps user extended "
        "attributes, so the files of interrupted writes are never swept: their count is not checked\n");
  }
  const fs::path data_dir = scratch / "data";
  fs::create_directories(data_dir / "imports");
  const auto replays = make_replays(scratch / "sources");
  std::vector<std::string> replay_hashes;
  for (const auto& replay : replays) replay_hashes.push_back(hash_of(read_file(replay)));
  std::ofstream(data_dir / "settings.json") << settings_file_text(default_settings());

  auto* writes = static_cast<std::atomic<long>*>(
      ::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  new (writes) std::atomic<long>(0);
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delay_us(0, 40000);

  int most_temporary_files = 0;
  int faults = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int kill = 1; kill <= kills && faults == 0; ++kill) {
    const pid_t child = ::fork();
    if (child == 0) write_until_killed(data_dir, replays, writes);
    ::usleep(static_cast<useconds_t>(delay_us(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const Check check = check_data_folder(data_dir, replay_hashes);
    most_temporary_files = std::max(most_temporary_files, check.temporary_files);
    for (const auto& fault : check.faults) std::fprintf(stderr, "after kill %d: %s\n", kill, fault.c_str());
    faults += static_cast<int>(check.faults.size());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const int left_after_kills = check_data_folder(data_dir, replay_hashes).temporary_files;

  // One more start of the program clears what the last kill left.
  remove_stale_temporaries_of_data_folder(data_dir);
  const int left_at_end = check_data_folder(data_dir, replay_hashes).temporary_files;

  std::printf(
      "crash consistency: %d kills in %.1f s; %ld writes completed by the children; torn, empty or "
      "missing files: %d; temporary files at once: at most %d, %d after the last kill, %d after one more "
      "start\n",
      kills, seconds, writes->load(), faults, most_temporary_files, left_after_kills, left_at_end);
  fs::remove_all(scratch);
  // A child killed before its sweep has looked at a folder clears nothing there, so on a busy machine a
  // few kills in a row each leave a file; a pile that grew with the kills would reach hundreds.
  const bool swept = !made->keeps_marks || (left_at_end == 0 && most_temporary_files <= 100);
  const bool passed = faults == 0 && swept;
  return passed ? 0 : 1;
}
