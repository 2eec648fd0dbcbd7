// The scan pipeline in the program's own web view: the page's scan library over the real bridge and the
// real `inventory` and `read_replay` commands, against 1,000 realistic replays, beside `find -printf` over
// the same folders and the decoder's own buildGame in the same engine. Prints figures; never passes or
// fails on time.
// Run: scripts/with-desktop.sh build/scan_bench [count]
#include <glib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/page_bench.h"

namespace fs = std::filesystem;
using namespace zephlora;

namespace {

/// Writes `count` fixture replays into `folder` with the fixture builder; returns their size in bytes.
std::uint64_t write_fixtures(const fs::path& folder, int count, int first_seed) {
  auto out =
      bench::source_command_output(BENCH_SOURCE_DIR, "npx tsx bench/scan/fixtures.ts '" + folder.string() + "' " +
                                                         std::to_string(count) + " " + std::to_string(first_seed));
  return out ? std::strtoull(out->c_str(), nullptr, 10) : 0;
}

/// Milliseconds of one `find -printf` over the replay folder and the imports folder, output read whole.
double time_find(const fs::path& replays, const fs::path& imports) {
  std::string replays_text = replays.string(), imports_text = imports.string();
  const char* argv[] = {"find", replays_text.c_str(), imports_text.c_str(), "-printf", "%p %s %T@\n", nullptr};
  gchar* out = nullptr;
  gint status = 0;
  auto start = std::chrono::steady_clock::now();
  bool ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out,
                          nullptr, &status, nullptr);
  auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  g_free(out);
  return ran && status == 0 ? elapsed : -1;
}

}  // namespace

int main(int argc, char** argv) {
  int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  std::string pattern = (fs::temp_directory_path() / "zephlora-scan-bench.XXXXXX").string();
  fs::path root = g_mkdtemp(pattern.data());
  fs::path replays = root / "replays", imports = root / "data" / "imports", spare = root / "spare";
  fs::create_directories(replays);
  fs::create_directories(imports);
  std::uint64_t bytes = write_fixtures(replays, count, 1);
  if (bytes == 0 || write_fixtures(spare, 1, count + 1) == 0) return bench::fixtures_not_written(root);

  bench::PageBench page_bench{
      .name = "scan_bench",
      .root = root,
      .extension_dir = BENCH_EXTENSION_DIR,
      .bench_command =
          [&](Request& request, Responder& respond) {
            const auto& arguments = std::get<nlohmann::json>(request.arguments);
            if (request.command == "bench_setup") {
              respond(nlohmann::json{{"count", count}, {"bytes", bytes}});
              return true;
            }
            if (request.command == "bench_find") {
              nlohmann::json samples = nlohmann::json::array();
              for (int i = 0; i < arguments.value("repeats", 15); ++i) samples.push_back(time_find(replays, imports));
              respond(samples);
              return true;
            }
            if (request.command == "bench_add_file") {
              for (const auto& entry : fs::directory_iterator(spare)) fs::rename(entry.path(), imports / "new.reply");
              respond(nlohmann::json(nullptr));
              return true;
            }
            return false;
          },
      .print_figures = bench::print_lines,
  };
  return bench::run_page_bench(page_bench);
}
