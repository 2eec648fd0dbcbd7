// How long the art listing holds up the thread that takes the page's requests (the window's thread), for
// an image folder of many entries: dispatched as it was (run inline on that thread) and as it is (a task
// that answers when the walk ends). The calling thread ticks every millisecond meanwhile; the longest
// gap between its ticks is the stall. Prints medians; it never passes or fails on time.
//   build/bench_art_listing [repetitions] [image folder]
// Without a folder, a scratch folder of 200,000 picture files is written once to build/bench-art-listing/.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "files/asset_grants.h"
#include "files/held_folder.h"
#include "host/command_table.h"
#include "support/fake_shell_services.h"

namespace {

using namespace zephlora;
using Clock = std::chrono::steady_clock;

double milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

/// Grants into the real grant table, as the application's shell does.
class GrantingShell : public testing::FakeShellServices {
 public:
  Status grant_asset(const std::shared_ptr<const HeldFolder>& root, const std::filesystem::path& relative) override {
    return grants.grant(root, relative);
  }
  AssetGrants grants;
};

/// 200 folders of 1,000 empty picture files each, written once.
std::filesystem::path many_pictures(const std::filesystem::path& work) {
  const auto folder = work / "pictures";
  const auto done = work / "complete";
  if (std::filesystem::exists(done)) return folder;
  std::filesystem::remove_all(folder);
  for (int set = 0; set < 200; ++set) {
    const auto sub = folder / ("set-" + std::to_string(set));
    std::filesystem::create_directories(sub);
    for (int card = 0; card < 1000; ++card) std::ofstream(sub / ("card-" + std::to_string(card) + ".png"));
  }
  std::ofstream(done) << "200000";
  return folder;
}

struct Run {
  double stall_ms = 0;   // longest time the calling thread could not tick
  double answer_ms = 0;  // from the request to its reply
  std::size_t listed = 0;
};

/// One request of `art_files` through `table`, the calling thread ticking until the reply has come.
Run measure(const std::vector<CommandSpec>& table, const std::filesystem::path& data, const std::string& images) {
  Store store;
  store.data_dir = data;
  store.settings = {{"Images", images}};
  GrantingShell shell;
  std::atomic<bool> answered = false;
  std::size_t listed = 0;
  Run run;
  const auto start = Clock::now();
  auto last_tick = start;
  Clock::duration longest{};
  dispatch_request(table, CommandContext{store, shell}, Request{"art_files", nlohmann::json::object()},
                   [&](Reply reply) {
                     if (auto* paths = std::get_if<nlohmann::json>(&reply)) listed = paths->size();
                     answered = true;
                   });
  for (;;) {
    const auto now = Clock::now();
    longest = std::max(longest, now - last_tick);
    last_tick = now;
    if (answered) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  run.answer_ms = milliseconds(Clock::now() - start);
  run.stall_ms = milliseconds(longest);
  run.listed = listed;
  return run;
}

/// The longest gap between the calling thread's ticks over `duration` with nothing else running: what
/// the machine's scheduler alone costs the ticks.
double idle_stall_ms(Clock::duration duration) {
  const auto start = Clock::now();
  auto last_tick = start;
  Clock::duration longest{};
  while (last_tick - start < duration) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto now = Clock::now();
    longest = std::max(longest, now - last_tick);
    last_tick = now;
  }
  return milliseconds(longest);
}

/// The command table with `art_files` of the given kind.
std::vector<CommandSpec> art_files_as(CommandKind kind) {
  for (const auto& spec : command_table()) {
    if (spec.name == "art_files") return {CommandSpec{spec.name, kind, spec.body}};
  }
  std::fprintf(stderr, "no art_files in the command table\n");
  std::exit(1);
}

void report(const char* label, const std::vector<CommandSpec>& table, const std::filesystem::path& data,
            const std::string& images, int repetitions) {
  std::vector<double> stalls, answers;
  std::size_t listed = 0;
  for (int index = 0; index < repetitions; ++index) {
    Run run = measure(table, data, images);
    stalls.push_back(run.stall_ms);
    answers.push_back(run.answer_ms);
    listed = run.listed;
  }
  std::printf("%-34s stall %8.1f ms   answer %8.1f ms   %zu pictures listed\n", label, median(stalls), median(answers),
              listed);
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::filesystem::path work = BENCH_ART_LISTING_DIR;
  std::filesystem::create_directories(work / "data");
  const std::string images = argc > 2 ? std::string(argv[2]) : many_pictures(work).string();
  std::printf("art_files over %s, median of %d\n", images.c_str(), repetitions);
  measure(art_files_as(CommandKind::Synchronous), work / "data", images);  // warms the file system's caches
  report("inline on the window's thread", art_files_as(CommandKind::Synchronous), work / "data", images, repetitions);
  report("as the command table runs it", command_table(), work / "data", images, repetitions);
  std::printf("%-34s stall %8.1f ms   (ticking 3 s with no request, for scale)\n", "idle",
              idle_stall_ms(std::chrono::seconds(3)));
  return 0;
}
