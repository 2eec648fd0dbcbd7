// Installing the card art from a realistic archive, beside `unzip -o` of the same archive into a scratch
// folder, in the same run. Prints the median of each and their ratio; it never passes or fails on time.
//   build/bench_art [repetitions] [archive]
#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "art_archive/zip_archive.h"
#include "artwork/card_pictures.h"
#include "artwork/install_commons_art.h"
#include "artwork/portraits.h"
#include "bench_archive.h"
#include "support/fake_shell_services.h"

namespace {

using namespace zephlora;
using Clock = std::chrono::steady_clock;

// The steady clock keeps a change of the system time out of the result.
double seconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Sorts its own copy. An even count gives the upper of the two middle values: of 4 times, index 2,
// the third smallest. The list must not be empty.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void fresh(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
}

// Ends the whole program with status 1, so a step that failed never adds its time to a median.
void require(bool ok, const std::string& what) {
  if (!ok) {
    std::cerr << "failed: " << what << "\n";
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Zero, a negative number or text that is no number becomes one round, so each list has an entry
  // when its median is taken.
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::filesystem::path work = BENCH_ART_DIR;
  const std::filesystem::path downloads = work / "Downloads";
  const std::filesystem::path archive =
      argc > 2 ? std::filesystem::path(argv[2]) : downloads / "kestrava_commons_re.zip";
  std::filesystem::create_directories(downloads);
  if (!std::filesystem::exists(archive)) {
    std::cerr << "writing the benchmark archive " << archive << "\n";
    bench::write_bench_archive(archive);
  }
  // The installer is given the downloads folder, not a file, so an archive from elsewhere is
  // copied in; unzip reads the original path.
  if (archive.parent_path() != downloads)
    std::filesystem::copy_file(archive, downloads / "kestrava_commons_re.zip",
                               std::filesystem::copy_options::overwrite_existing);

  const auto archive_bytes = std::filesystem::file_size(archive);
  std::printf("archive: %s, %.1f MiB\n", archive.c_str(), archive_bytes / 1048576.0);

  testing::FakeShellServices shell;  // the installer only sends it a few progress events
  ArtInstallSources sources{downloads, "http://127.0.0.1:9/unused", embedded_art_game_data()};
  const std::filesystem::path unzip_folder = work / "unzip-scratch";
  const std::filesystem::path data_dir = work / "data";
  // With -o unzip does not stop to ask before overwriting, and -qq keeps its listing out of the
  // measured time.
  const std::string unzip_command = "unzip -o -qq '" + archive.string() + "' -d '" + unzip_folder.string() + "'";

  // One untimed round of each warms the page cache for both.
  fresh(unzip_folder);
  require(std::system(unzip_command.c_str()) == 0, "unzip");
  fresh(data_dir);
  require(install_commons_art(shell, data_dir, sources).ok(), "install");

  std::vector<double> unzip_times;
  std::vector<double> install_times;
  std::vector<double> card_times;
  std::vector<double> portrait_times;
  for (int round = 0; round < repetitions; ++round) {
    // Emptying the folder stays outside the timed call, so deleting the previous round's files is
    // not counted.
    fresh(unzip_folder);
    unzip_times.push_back(seconds([&] { require(std::system(unzip_command.c_str()) == 0, "unzip"); }));

    fresh(data_dir);
    install_times.push_back(seconds([&] {
      Status installed = install_commons_art(shell, data_dir, sources);
      // Arguments are evaluated before the call, so the error is asked for only when there is one.
      require(installed.ok(), installed.ok() ? "" : installed.error());
    }));

    // The two steps on their own, to see where the installation's time goes.
    fresh(data_dir / "commons-cards");
    // Opening the archive is left out of both step times, so they need not add up to the whole
    // installation.
    auto opened = ZipArchive::open(UniqueFd(::open(archive.c_str(), O_RDONLY | O_CLOEXEC)));
    require(opened.ok(), "open archive");
    ArtFileWriter files(data_dir / "commons-cards");
    card_times.push_back(seconds(
        [&] { require(extract_card_pictures(*opened, files, sources.game_data, sources.left_out).ok(), "cards"); }));
    portrait_times.push_back(seconds(
        [&] { require(crop_portraits(*opened, files, sources.game_data, sources.left_out).ok(), "portraits"); }));
    files.keep();
  }

  std::size_t installed_files = 0;
  // Counts what the last round's separate steps left, direct entries only; each round empties this
  // folder before them.
  for (const auto& entry : std::filesystem::directory_iterator(data_dir / "commons-cards")) {
    (void)entry;
    ++installed_files;
  }
  std::printf("files installed: %zu\n", installed_files);
  std::printf("median of %d      seconds\n", repetitions);
  std::printf("unzip -o          %.3f\n", median(unzip_times));
  std::printf("install_commons   %.3f\n", median(install_times));
  std::printf("  card step       %.3f\n", median(card_times));
  std::printf("  portrait step   %.3f\n", median(portrait_times));
  // Above 1 the installer is the slower one: 3.0 s against 2.0 s prints 1.50.
  std::printf("ratio install / unzip: %.2f\n", median(install_times) / median(unzip_times));
  // The default archive lies outside both folders, so the next run finds it and skips writing it.
  std::filesystem::remove_all(unzip_folder);
  std::filesystem::remove_all(data_dir);
  return 0;
}
