// What the installation costs for crafted archives, beside the realistic archive's installation and
// `unzip -o` of it in the same run: card entries of zeros, card pictures that are small files of huge
// pictures or not pictures at all, portraits whose decoding would go on far past their pixels, archives of
// many tiny entries, and a download that never ends. Each run happens in a child process of its own; for
// each the bench prints the archive's size, the bytes the run wrote (the child's write count,
// /proc/self/io), the bytes left in the card-art folder, the run's time, processor time and peak memory,
// and its outcome. It never passes or fails.
//   build/bench_art_ratio [archive names...]   (archives are written once to build/bench-art-ratio/)
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "artwork/art_game_data.h"
#include "artwork/install_commons_art.h"
#include "artwork/portraits.h"
#include "artwork/test_pictures.h"
#include "artwork/test_zip.h"
#include "bench_archive.h"
#include "support/fake_shell_services.h"
#include "support/jpeg_writer.h"
#include "support/png_chunks.h"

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

/// Keeps the bytes of an entry alive until the archive is written (libzip reads them at zip_close).
const std::string& kept(std::string bytes) {
  static std::deque<std::string> store;
  store.push_back(std::move(bytes));
  return store.back();
}

void add_entry(zip_t* archive, const std::string& name, const std::string& bytes, zip_int32_t method = ZIP_CM_DEFLATE) {
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 9) != 0)
    throw std::runtime_error(zip_strerror(archive));
}

std::string card_entry(const std::string& key, const std::string& extension = "png") {
  return "kestrava_commons_re/cards/" + key + "." + extension;
}

/// Adds `count` card entries of `size` zero bytes each, compressed with `method`.
std::function<void(zip_t*)> zero_entries(std::size_t count, std::uint64_t size, zip_int32_t method) {
  return [=](zip_t* archive) {
    const std::string& zeros = kept(std::string(size, '\0'));
    for (const std::string& key : card_keys(count)) add_entry(archive, card_entry(key), zeros, method);
  };
}

std::function<void(zip_t*)> huge_pictures(std::size_t count, std::uint32_t side) {
  return [=](zip_t* archive) {
    const std::string& picture = kept(zero_png(side, side));
    for (const std::string& key : card_keys(count)) add_entry(archive, card_entry(key), picture);
  };
}

/// One ordinary card, so the installation reaches the portraits, and `count` portraits of the table, all of
/// the same bytes.
std::function<void(zip_t*)> portraits_of(std::size_t count, std::function<std::string()> make) {
  return [=](zip_t* archive) {
    add_entry(archive, card_entry(card_keys(1).front()), kept(testing::make_png(480, 670, 3)));
    const std::string& bytes = kept(make());
    const auto table = parse_portrait_centre_table(embedded_art_game_data().portraits_json);
    if (!table.ok()) throw std::runtime_error(table.error());
    std::size_t added = 0;
    for (const auto& [id, face] : *table) {
      if (added++ == count) break;
      add_entry(archive, portrait_entry_name(id, embedded_art_game_data()), bytes);
    }
  };
}

/// Ten ordinary cards and then an eleventh card with the bytes `odd` under the extension given.
std::function<void(zip_t*)> cards_with(std::string odd_extension, std::function<std::string()> odd) {
  return [=](zip_t* archive) {
    const std::vector<std::string> keys = card_keys(11);
    const std::string& card = kept(testing::make_png(480, 670, 3));
    for (std::size_t at = 0; at < 10; ++at) add_entry(archive, card_entry(keys[at]), card);
    add_entry(archive, card_entry(keys[10], odd_extension), kept(odd()));
  };
}

/// `count` stored entries that are versions of the table's cards, each a little larger than the last
/// version of its card, so that every one replaces the one before: tiny PNGs padded with a text chunk.
std::function<void(zip_t*)> tiny_versions(std::size_t count) {
  return [=](zip_t* archive) {
    const std::vector<std::string> keys = card_keys(100000);
    const std::string header = testing::png_signature() + testing::png_header_chunk(1, 1, 8, 0);
    const std::string rest = testing::png_data_chunk(std::string(1, '\0'), 1) + testing::png_chunk("IEND", "");
    for (std::size_t at = 0; at < count; ++at) {
      const std::size_t version = at / keys.size();
      const std::string& bytes = kept(header + testing::png_chunk("tEXt", "v" + std::string(version + 1, '\0')) + rest);
      add_entry(archive, "kestrava_commons_re/v" + std::to_string(version) + "/" + keys[at % keys.size()] + ".png",
                bytes, ZIP_CM_STORE);
    }
  };
}

/// A small card picture followed, past its end chunk, by zeros up to `size` bytes: its header passes every
/// check, and the zeros deflate to almost nothing.
std::string padded_card(std::uint64_t size) {
  std::string card = testing::make_png(48, 64, 3);
  card.resize(size, '\0');
  return card;
}

/// `count` padded cards of `size` bytes, and portrait 01 as a JPEG cut inside its scan (it does not decode).
std::function<void(zip_t*)> padded_cards_and_broken_portrait(std::size_t count, std::uint64_t size) {
  return [=](zip_t* archive) {
    const std::string& card = kept(padded_card(size));
    for (const std::string& key : card_keys(count)) add_entry(archive, card_entry(key), card);
    const std::string jpeg = testing::make_jpeg(780, 960);
    add_entry(archive, portrait_entry_name("01", embedded_art_game_data()), kept(jpeg.substr(0, jpeg.size() - 2000)));
  };
}

/// `count` padded cards of `size` bytes whose checksums all fail (written, then patched), and good portraits.
std::function<void(zip_t*)> padded_cards_failing_checksums(std::size_t count, std::uint64_t size) {
  return [=](zip_t* archive) {
    const std::string& card = kept(padded_card(size));
    for (const std::string& key : card_keys(count)) add_entry(archive, card_entry(key), card);
    const std::string& portrait = kept(testing::make_png(780, 960, 3));
    add_entry(archive, portrait_entry_name("01", embedded_art_game_data()), portrait);
  };
}

/// `count` card entries of `size` bytes of text: no picture, each whole entry inflated only to be refused.
std::function<void(zip_t*)> text_cards(std::size_t count, std::uint64_t size) {
  return [=](zip_t* archive) {
    std::string text;
    while (text.size() < size) text += "These are not the pictures you are looking for. ";
    text.resize(size);
    const std::string& bytes = kept(std::move(text));
    for (const std::string& key : card_keys(count)) add_entry(archive, card_entry(key), bytes);
  };
}

/// A BMP file header and info header declaring a 16000 x 16000 picture of 24 bits, then 1 KB of pixels.
std::string bmp_declaring_16000() {
  std::string bmp(54 + 1024, '\0');
  auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
    for (int shift = 0; shift < bytes; ++shift) bmp[at + shift] = static_cast<char>(value >> (8 * shift));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put(2, static_cast<std::uint32_t>(bmp.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, 16000, 4);
  put(22, 16000, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  return bmp;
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
  for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (entry.is_regular_file()) total += entry.file_size();
  }
  return total;
}

std::size_t folder_files(const fs::path& folder) {
  std::size_t count = 0;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) count += entry.is_regular_file() ? 1 : 0;
  return count;
}

/// What one run in a child process cost.
struct Cost {
  double seconds = 0;
  double cpu_seconds = 0;
  double peak_mib = 0;
  double written_mib = 0;
  std::string outcome;
};

/// Runs `work` in a child process; its text (the first line the child sends: bytes written, then the
/// outcome) comes back through a pipe, its processor time and peak memory from the kernel.
Cost in_child(const std::function<std::string()>& work) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("no pipe");
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_fds[0]);
    const std::uint64_t before = bytes_written_so_far();
    const std::string outcome = work();
    const std::string report = std::to_string(bytes_written_so_far() - before) + " " + outcome;
    (void)!::write(pipe_fds[1], report.data(), report.size());
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
  ::close(pipe_fds[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  Cost cost;
  cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.cpu_seconds =
      usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
  cost.peak_mib = usage.ru_maxrss / 1024.0;
  const std::size_t space = report.find(' ');
  cost.written_mib = space == std::string::npos ? 0 : std::stod(report.substr(0, space)) / double(mebibyte);
  cost.outcome = !WIFEXITED(status)           ? "ended by signal " + std::to_string(WTERMSIG(status))
                 : space == std::string::npos ? report
                                              : report.substr(space + 1);
  return cost;
}

/// A server on 127.0.0.1 that answers one request with a body of zeros of the given size, without a length.
class EndlessServer {
 public:
  explicit EndlessServer(std::uint64_t body_bytes) : body_bytes_(body_bytes) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no listening socket");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~EndlessServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/kestrava_commons_re.zip"; }

 private:
  void serve() {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    char request[4096];
    (void)!::recv(connection, request, sizeof request, 0);
    const std::string head = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    (void)!::send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    const std::vector<char> zeros(1 << 20, 0);
    for (std::uint64_t sent = 0; sent < body_bytes_; sent += zeros.size()) {
      if (::send(connection, zeros.data(), zeros.size(), MSG_NOSIGNAL) < 0) break;
    }
    ::close(connection);
  }

  std::uint64_t body_bytes_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

std::string installation_outcome(const fs::path& data_dir, const Status& outcome) {
  const fs::path cards = data_dir / "commons-cards";
  if (!outcome.ok()) return outcome.error();
  return "installed, " + std::to_string(folder_files(cards)) + " files";
}

void print_row(const std::string& name, double archive_kib, const Cost& cost, double left_mib) {
  std::printf("%-16s %10.0f %9.2f %9.2f %9.1f %11.1f %9.1f  %s\n", name.c_str(), archive_kib, cost.seconds,
              cost.cpu_seconds, cost.peak_mib, cost.written_mib, left_mib, cost.outcome.c_str());
  std::fflush(stdout);
}

/// Installs from the archive in `downloads` (or from `url` when the folder holds none) in a child process.
Cost install_in_child(const fs::path& downloads, const fs::path& data_dir, const std::string& url) {
  fs::remove_all(data_dir);
  fs::create_directories(data_dir);
  return in_child([&] {
    testing::FakeShellServices shell;
    ArtInstallSources sources{downloads, url, embedded_art_game_data()};
    return installation_outcome(data_dir, install_commons_art(shell, data_dir, sources));
  });
}

/// `unzip -o` of the archive into a fresh folder, in a child process.
Cost unzip_in_child(const fs::path& archive, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  return in_child([&] {
    const std::string command = "unzip -o -qq '" + archive.string() + "' -d '" + folder.string() + "'";
    return std::system(command.c_str()) == 0 ? std::string("unzipped") : std::string("unzip failed");
  });
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<RatioArchive> shapes = {
      {"zeros-bzip2", "17 card entries of 256 MiB zeros, bzip2", zero_entries(17, 256 * mebibyte, ZIP_CM_BZIP2)},
      {"zeros-deflate", "15 card entries of 256 MiB zeros, deflate", zero_entries(15, 256 * mebibyte, ZIP_CM_DEFLATE)},
      {"zeros-32mib", "48 card entries of 32 MiB zeros, bzip2", zero_entries(48, 32 * mebibyte, ZIP_CM_BZIP2)},
      {"zeros-33x32mib", "33 card entries of 32 MiB zeros, deflate (1,056 MiB declared)",
       zero_entries(33, 32 * mebibyte, ZIP_CM_DEFLATE)},
      {"huge-pictures", "12 cards of 8192 x 8192 16-bit PNG", huge_pictures(12, 8192)},
      {"scan-bomb", "one card and every portrait as an 8192 x 8192 JPEG of 480 refinement scans",
       portraits_of(
           53, [] { return testing::jpeg_with_repeated_scan(8192, 8192, 480, testing::RepeatedScan::Refinement); })},
      {"trailing-idat", "one card and ten 16 x 16 PNG portraits whose image data runs on with 3 GB of zeros",
       portraits_of(10, [] { return testing::png_with_trailing_zeros(16, 16, 3'000'000'000ull); })},
      {"arith-portraits", "one card and 52 portraits of one 8192 x 8192 arithmetic-coded JPEG of 20 passes",
       portraits_of(
           52,
           [] { return testing::jpeg_with_repeated_scan(8192, 8192, 20, testing::RepeatedScan::Refinement, true); })},
      {"png16-portraits", "one card and 52 portraits of an 8192 x 8192 16-bit PNG of zeros",
       portraits_of(52, [] { return zero_png(8192, 8192); })},
      {"tiny-200000", "200,000 stored entries, each a larger version of a card than the one before",
       tiny_versions(200000)},
      {"tiny-39300", "39,300 stored entries, each a larger version of a card than the one before",
       tiny_versions(39300)},
      {"bmp-card", "ten cards and a 1 KB BMP declaring 16000 x 16000 pixels, named .png",
       cards_with("png", bmp_declaring_16000)},
      {"scans-card", "ten cards and a 3264 x 2448 progressive JPEG card of 2,000 scans",
       cards_with("jpg",
                  [] { return testing::jpeg_with_repeated_scan(3264, 2448, 2000, testing::RepeatedScan::First); })},
      {"big-card", "ten cards and a 4096 x 4096 (16.7 megapixel) card",
       cards_with("png", [] { return testing::make_png(4096, 4096, 3); })},
      {"padded-broken-portrait", "32 cards of a small PNG padded to 32 MiB, and a portrait that does not decode",
       padded_cards_and_broken_portrait(32, 32 * mebibyte - 4096)},
      {"padded-bad-crc", "32 cards of a small PNG padded to 32 MiB, every one failing its checksum",
       padded_cards_failing_checksums(32, 32 * mebibyte - 4096)},
      {"text-cards", "700 card entries of 1.4 MiB of text each (980 MiB declared)", text_cards(700, 1468006)},
      {"download", "no local archive; the server sends 1.5 GiB of zeros", nullptr},
      {"realistic", "the realistic archive (bench_art's), beside unzip -o of it", nullptr},
  };
  std::vector<std::string> wanted(argv + 1, argv + argc);
  const fs::path work = fs::path(BENCH_ART_DIR) / ".." / "bench-art-ratio";
  const fs::path data_dir = work / "data";
  const fs::path unzip_folder = work / "unzip-scratch";
  const std::string unused_url = "http://127.0.0.1:9/unused";

  std::printf("%-16s %10s %9s %9s %9s %11s %9s  %s\n", "archive", "size KiB", "seconds", "cpu s", "peak MiB",
              "written MiB", "left MiB", "outcome");
  std::fflush(stdout);
  for (const RatioArchive& shape : shapes) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shape.name) == wanted.end()) continue;
    if (wanted.empty() && shape.name.rfind("zeros-", 0) == 0 && shape.name != "zeros-33x32mib") continue;
    const fs::path downloads = work / shape.name;
    const fs::path archive = downloads / "kestrava_commons_re.zip";
    fs::create_directories(downloads);

    if (shape.name == "download") {
      const EndlessServer server(1536 * mebibyte);
      const Cost cost = install_in_child(downloads, data_dir, server.url());
      print_row(shape.name, 0, cost, folder_bytes(data_dir) / double(mebibyte));
    } else {
      // Written in a child, so that the pictures held while writing do not count to the runs' peak memory.
      if (!fs::exists(archive)) {
        in_child([&] {
          if (shape.name == "realistic") {
            bench::write_bench_archive(archive);
          } else {
            write_archive(archive, shape);
          }
          if (shape.name == "padded-bad-crc") {
            for (const std::string& key : card_keys(32)) testing::set_crc(archive, card_entry(key), 1);
          }
          return std::string();
        });
      }
      const Cost cost = install_in_child(downloads, data_dir, unused_url);
      print_row(shape.name, fs::file_size(archive) / 1024.0, cost,
                folder_bytes(data_dir / "commons-cards") / double(mebibyte));
      if (shape.name == "realistic" || shape.name.rfind("tiny-", 0) == 0) {
        const Cost unzipped = unzip_in_child(archive, unzip_folder);
        print_row("  unzip -o", fs::file_size(archive) / 1024.0, unzipped,
                  folder_bytes(unzip_folder) / double(mebibyte));
        std::printf("%-16s install / unzip: %.2f (time), %.2f (cpu)\n", "", cost.seconds / unzipped.seconds,
                    cost.cpu_seconds / std::max(unzipped.cpu_seconds, 1e-3));
        fs::remove_all(unzip_folder);
      }
    }
    std::printf("%-16s (%s)\n", "", shape.description.c_str());
    std::fflush(stdout);
    fs::remove_all(data_dir);
  }
  return 0;
}
