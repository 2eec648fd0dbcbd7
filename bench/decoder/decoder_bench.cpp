// The decoder benchmark in the program's own web view: the page's decoder (reader, record and statistics)
// against @msgpack/msgpack's full decode of the same replays in JavaScriptCore, the engine of the page's
// decoder worker. The replays reach the page through the real bridge. Prints figures; never passes or fails
// on time.
// Run: scripts/with-desktop.sh build/decoder_bench [seconds per figure]
#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/page_bench.h"

namespace fs = std::filesystem;
using namespace zephlora;

namespace {

/// Writes the fixture sets into `folder`; returns their labels (null when writing failed).
nlohmann::json write_fixtures(const fs::path& folder) {
  auto out =
      bench::source_command_output(BENCH_SOURCE_DIR, "npx tsx bench/decoder/fixtures.ts '" + folder.string() + "'");
  return out ? nlohmann::json::parse(*out, nullptr, false) : nlohmann::json(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::max(0.5, std::atof(argv[1])) : 3.0;
  std::string pattern = (fs::temp_directory_path() / "zephlora-decoder-bench.XXXXXX").string();
  fs::path root = g_mkdtemp(pattern.data());
  fs::path replays = root / "replays";
  fs::create_directories(root / "data" / "imports");
  nlohmann::json labels = write_fixtures(replays);
  if (!labels.is_array()) return bench::fixtures_not_written(root);

  bench::PageBench page_bench{
      .name = "decoder_bench",
      .root = root,
      .extension_dir = BENCH_EXTENSION_DIR,
      .bench_command =
          [&](Request& request, Responder& respond) {
            if (request.command != "bench_setup") return false;
            respond(nlohmann::json{{"labels", labels}, {"seconds", seconds}});
            return true;
          },
      .print_figures = bench::print_lines,
  };
  return bench::run_page_bench(page_bench);
}
