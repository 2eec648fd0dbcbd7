// What the installation writes, and the work it does, for archives that unpack to far more than they hold:
// card entries of zeros (bzip2 and deflate), card pictures that are small files of huge pictures, and
// portraits that are small progressive JPEGs whose scans go over a huge picture hundreds of times. For each
// it prints the archive's size, the bytes the run wrote (the process's write count, /proc/self/io), the bytes
// left in the card-art folder, the run's time and processor time and its outcome; it never passes or fails.
//   build/bench_art_ratio [archive names...]   (archives are written once to build/bench-art-ratio/)
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "artwork/art_game_data.h"
#include "artwork/install_commons_art.h"
#include "artwork/portraits.h"
#include "support/fake_shell_services.h"
#include "support/jpeg_writer.h"

namespace {

using namespace zephlora;
namespace fs = std::filesystem;

constexpr std::uint64_t mebibyte = 1024 * 1024;

/// Bytes this process has handed to write(2) and its kin so far.
std::uint64_t bytes_written_so_far() {
  std::ifstream io("/proc/self/io");
  std::string field;
  std::uint64_t value = 0;
  while (io >> field >> value) {
    if (field == "wchar:") return value;
  }
  return 0;
}

std::vector<std::string> card_keys(std::size_t count) {
  const auto table = nlohmann::json::parse(embedded_art_game_data().card_names_json);
  std::vector<std::string> keys;
  for (const auto& [key, names] : table.items()) {
    if (keys.size() == count) break;
    keys.push_back(key);
  }
  return keys;
}

/// A 16-bit RGB PNG of zeros, deflated at the highest level (a few hundred bytes per megapixel).
std::string zero_png(std::uint32_t width, std::uint32_t height) {
  auto chunk = [](std::string& out, const char* type, const std::string& data) {
    const std::uint32_t length = static_cast<std::uint32_t>(data.size());
    const unsigned char size[4] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                                   static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
    out.append(reinterpret_cast<const char*>(size), 4);
    const std::string body = std::string(type, 4) + data;
    out += body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    const unsigned char sum[4] = {static_cast<unsigned char>(crc >> 24), static_cast<unsigned char>(crc >> 16),
                                  static_cast<unsigned char>(crc >> 8), static_cast<unsigned char>(crc)};
    out.append(reinterpret_cast<const char*>(sum), 4);
  };
  std::string header(13, '\0');
  for (int shift = 0; shift < 4; ++shift) {
    header[3 - shift] = static_cast<char>(width >> (8 * shift));
    header[7 - shift] = static_cast<char>(height >> (8 * shift));
  }
  header[8] = 16;  // bit depth
  header[9] = 2;   // RGB

  std::vector<unsigned char> row(1 + std::size_t{width} * 6, 0);
  std::string compressed;
  z_stream stream{};
  deflateInit(&stream, 9);
  std::vector<unsigned char> out(1 << 16);
  for (std::uint32_t y = 0; y <= height; ++y) {
    const bool last = y == height;
    stream.next_in = last ? nullptr : row.data();
    stream.avail_in = last ? 0 : static_cast<uInt>(row.size());
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
      compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", compressed);
  chunk(png, "IEND", "");
  return png;
}

struct RatioArchive {
  std::string name;
  std::string description;
  std::function<void(zip_t*)> fill;
};

/// Adds `count` card entries of `size` zero bytes each, compressed with `method`.
std::function<void(zip_t*)> zero_entries(std::size_t count, std::uint64_t size, zip_int32_t method) {
  return [=](zip_t* archive) {
    static std::vector<char> zeros;
    if (zeros.size() < size) zeros.assign(size, 0);
    for (const std::string& key : card_keys(count)) {
      zip_source_t* source = zip_source_buffer(archive, zeros.data(), size, 0);
      const zip_int64_t index =
          zip_file_add(archive, ("kestrava_commons_re/cards/" + key + ".png").c_str(), source, ZIP_FL_ENC_UTF_8);
      if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 9) != 0)
        throw std::runtime_error(zip_strerror(archive));
    }
  };
}

std::function<void(zip_t*)> huge_pictures(std::size_t count, std::uint32_t side) {
  return [=](zip_t* archive) {
    static std::string picture;
    picture = zero_png(side, side);
    for (const std::string& key : card_keys(count)) {
      zip_source_t* source = zip_source_buffer(archive, picture.data(), picture.size(), 0);
      if (zip_file_add(archive, ("kestrava_commons_re/cards/" + key + ".png").c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
        throw std::runtime_error(zip_strerror(archive));
    }
  };
}

/// One card, so the installation reaches the portraits, and every portrait of the table as an 8192 x 8192
/// JPEG whose refinement scan repeats 480 times (a few hundred KB each).
std::function<void(zip_t*)> scan_bomb_portraits() {
  return [](zip_t* archive) {
    static std::string card;
    static std::string bomb;
    card = zero_png(64, 64);
    bomb = testing::jpeg_with_repeated_scan(8192, 8192, 480, testing::RepeatedScan::Refinement);
    const std::string key = card_keys(1).front();
    zip_source_t* source = zip_source_buffer(archive, card.data(), card.size(), 0);
    if (zip_file_add(archive, ("kestrava_commons_re/cards/" + key + ".png").c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
      throw std::runtime_error(zip_strerror(archive));
    const auto table = parse_portrait_centre_table(embedded_art_game_data().portraits_json);
    if (!table.ok()) throw std::runtime_error(table.error());
    for (const auto& [id, face] : *table) {
      source = zip_source_buffer(archive, bomb.data(), bomb.size(), 0);
      if (zip_file_add(archive, portrait_entry_name(id, embedded_art_game_data()).c_str(), source, ZIP_FL_ENC_UTF_8) <
          0)
        throw std::runtime_error(zip_strerror(archive));
    }
  };
}

void write_archive(const fs::path& path, const RatioArchive& shape) {
  std::cerr << "writing " << path << "\n";
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("cannot create " + path.string());
  shape.fill(archive);
  if (zip_close(archive) != 0) throw std::runtime_error(zip_strerror(archive));
}

std::uint64_t folder_bytes(const fs::path& folder) {
  std::uint64_t total = 0;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file()) total += entry.file_size();
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<RatioArchive> shapes = {
      {"zeros-bzip2", "17 card entries of 256 MiB zeros, bzip2", zero_entries(17, 256 * mebibyte, ZIP_CM_BZIP2)},
      {"zeros-deflate", "15 card entries of 256 MiB zeros, deflate", zero_entries(15, 256 * mebibyte, ZIP_CM_DEFLATE)},
      {"zeros-32mib", "48 card entries of 32 MiB zeros, bzip2", zero_entries(48, 32 * mebibyte, ZIP_CM_BZIP2)},
      {"huge-pictures", "12 cards of 8192 x 8192 16-bit PNG", huge_pictures(12, 8192)},
      {"scan-bomb", "one card and every portrait as an 8192 x 8192 JPEG of 480 refinement scans",
       scan_bomb_portraits()},
  };
  std::vector<std::string> wanted(argv + 1, argv + argc);
  const fs::path work = fs::path(BENCH_ART_DIR) / ".." / "bench-art-ratio";

  std::printf("%-14s %10s %12s %12s %8s %8s  %s\n", "archive", "size KiB", "written MiB", "left MiB", "seconds",
              "cpu s", "outcome");
  for (const RatioArchive& shape : shapes) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shape.name) == wanted.end()) continue;
    const fs::path downloads = work / shape.name;
    const fs::path archive = downloads / "kestrava_commons_re.zip";
    fs::create_directories(downloads);
    if (!fs::exists(archive)) write_archive(archive, shape);

    const fs::path data_dir = work / "data";
    fs::remove_all(data_dir);
    fs::create_directories(data_dir);
    testing::FakeShellServices shell;
    ArtInstallSources sources{downloads, "http://127.0.0.1:9/unused", embedded_art_game_data()};

    const std::uint64_t before = bytes_written_so_far();
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    const Status outcome = install_commons_art(shell, data_dir, sources);
    const double cpu_seconds = double(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::uint64_t written = bytes_written_so_far() - before;

    std::printf("%-14s %10.0f %12.1f %12.1f %8.2f %8.2f  %s\n", shape.name.c_str(), fs::file_size(archive) / 1024.0,
                written / double(mebibyte), folder_bytes(data_dir / "commons-cards") / double(mebibyte), seconds,
                cpu_seconds, outcome.ok() ? "installed" : outcome.error().c_str());
    std::printf("%-14s (%s)\n", "", shape.description.c_str());
    std::fflush(stdout);
    fs::remove_all(data_dir);
  }
  return 0;
}
