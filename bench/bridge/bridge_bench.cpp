// Bytes to page JavaScript through the product's bridge versus a plain custom-scheme reply, and the
// round trip of `config`, measured in the real web view. Prints figures; never passes or fails on time.
// Run: scripts/with-desktop.sh build/bridge_bench [runs]
#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/page_bench.h"
#include "files/held_folder.h"

namespace fs = std::filesystem;
using namespace zephlora;

namespace {

// Compares two ways of moving bytes to a page, using two patterned files in a scratch folder. The
// page does the timing: main hands PageBench a set of callbacks that grant the files, tell the
// page which files exist, answer its byte requests with open descriptors, and turn its JSON result
// into a table. The request callback captures `files` by reference, so that vector has to stay
// alive and unchanged until run_page_bench returns.
struct BenchFile {
  std::string name;
  fs::path path;
  std::uint64_t size;
};

std::vector<BenchFile> make_files(const fs::path& folder) {
  std::vector<BenchFile> files;
  for (auto [name, size] : {std::pair{"1 MiB", std::uint64_t{1} << 20}, std::pair{"8 MiB", std::uint64_t{8} << 20}}) {
    // Only the first character of the label goes into the file name, so "8 MiB" becomes 8mib.bin.
    // A new size needs a different first digit: "16 MiB" would overwrite 1mib.bin.
    fs::path path = folder / (std::string(name).substr(0, 1) + "mib.bin");
    std::string bytes(size, '\0');
    // The bytes run 3, 10, 17 and so on. As 7 is odd, the sequence passes through all 256 byte
    // values before it repeats.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + 3) & 0xff);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file can be granted or opened.
    std::ofstream(path, std::ios::binary) << bytes;
    files.push_back({name, path, size});
  }
  return files;
}

// Sorts its own copy, so the caller's samples keep their order. An even count averages the middle
// pair: 4, 1, 3, 2 gives 2.5. There must be at least one sample.
double median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  std::size_t middle = samples.size() / 2;
  return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

double percentile(std::vector<double> samples, double share) {
  std::sort(samples.begin(), samples.end());
  // With 25 samples and a share of 0.9 the product is 22.5, cut to index 22, the 23rd smallest.
  // The min keeps a share of 1.0 on the last sample.
  return samples[std::min(samples.size() - 1, static_cast<std::size_t>(share * samples.size()))];
}

void print_figures(const nlohmann::json& result) {
  std::printf("WebKitGTK %u.%u.%u\n", webkit_get_major_version(), webkit_get_minor_version(),
              webkit_get_micro_version());
  std::printf("Each sample is the mean of a batch of calls (the page's clock ticks in whole milliseconds).\n");
  std::printf("%-6s %8s %16s %22s %8s\n", "size", "samples", "bridge ms (med)", "custom scheme ms (med)", "ratio");
  for (const auto& entry : result.at("bytes")) {
    auto bridge = entry.at("bridge").get<std::vector<double>>();
    auto scheme = entry.at("scheme").get<std::vector<double>>();
    double bridge_median = median(bridge), scheme_median = median(scheme);
    // The ratio is scheme time over bridge time, so a figure above 1 means the bridge was faster.
    std::printf("%-6s %3zu x %-2d %16.2f %22.2f %7.1fx\n", entry.at("name").get<std::string>().c_str(), bridge.size(),
                entry.at("batch").get<int>(), bridge_median, scheme_median, scheme_median / bridge_median);
  }
  auto config = result.at("config").at("samples").get<std::vector<double>>();
  std::printf("config round trip: median %.3f ms, p90 %.3f ms (%zu samples x %d calls)\n", median(config),
              percentile(config, 0.9), config.size(), result.at("config").at("batch").get<int>());
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number reads as 0 and is raised to 1, so the page is asked for at least one
  // run.
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
  std::string pattern = (fs::temp_directory_path() / "zephlora-bridge-bench.XXXXXX").string();
  fs::path root = g_mkdtemp(pattern.data());
  auto files = make_files(root);

  bench::PageBench page_bench{
      .name = "bridge_bench",
      .root = root,
      .page = "index.html?runs=" + std::to_string(runs),
      .data_dir = root,
      .extension_dir = ZEPHLORA_EXTENSION_DIR,
      .bench_command =
          [&](Request& request, Responder& respond) {
            const auto& arguments = std::get<nlohmann::json>(request.arguments);
            if (request.command == "bench_files") {
              nlohmann::json list = nlohmann::json::array();
              for (const auto& file : files)
                list.push_back({{"name", file.name}, {"path", file.path}, {"size", file.size}});
              respond(list);
              return true;
            }
            if (request.command == "bench_bytes") {
              // What a raw-bytes command hands the bridge: a read-only descriptor opened after its checks.
              for (const auto& file : files) {
                if (file.name != arguments.value("name", "")) continue;
                // Each request opens the file afresh, so its read offset starts at zero whatever
                // earlier requests have read.
                respond(RawFile{UniqueFd(::open(file.path.c_str(), O_RDONLY | O_CLOEXEC)), file.size});
                return true;
              }
              respond(Failure{"no such file"});
              return true;
            }
            return false;
          },
      .setup =
          [&](shell::Application& app) {
            for (const auto& file : files)
              (void)app.grants().grant(HeldFolder::open(file.path.parent_path()).value(), file.path.filename());
          },
      .print_figures = print_figures,
  };
  return bench::run_page_bench(page_bench);
}
