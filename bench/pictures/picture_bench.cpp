// What decoding a crafted picture costs: each picture is decoded by the portrait step's decoder in a child
// process of its own, and the child's peak resident memory and CPU time are printed beside those of a
// normal portrait-sized picture, and those of JPEGs at the size limit. It never passes or fails on the figures.
//   build/bench_pictures
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "artwork/portrait_image.h"
#include "artwork/test_pictures.h"
#include "support/jpeg_writer.h"
#include "support/png_chunks.h"

namespace {

using namespace zephlora;

// Measures what decoding each picture costs by forking one child per picture and collecting that
// child's resource usage when it ends. main builds the whole list of named pictures first, then
// passes them one by one to decode_in_child, which returns times, peak memory and an outcome text
// for one table row. Because the decoder runs only in the child, a crash or a huge allocation ends
// that child and is reported as a row, while the remaining pictures are still measured.
struct Case {
  std::string name;
  std::string bytes;
};

struct Cost {
  double wall_seconds = 0;
  double cpu_seconds = 0;
  long peak_kib = 0;
  std::string outcome;
};

// The child reports its outcome as text through a pipe, and the parent takes the cost figures from
// wait4, which covers this one child. A failed pipe gives a row of zeros.
Cost decode_in_child(const std::string& bytes) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return {0, 0, 0, "no pipe"};
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  // The child leaves through _exit, so table text still buffered in the stdio it inherited is not
  // printed a second time.
  if (child == 0) {
    ::close(pipe_fds[0]);
    auto picture = decode_picture({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    const std::string outcome =
        picture ? "decoded " + std::to_string(picture->width) + " x " + std::to_string(picture->height)
                : picture.error();
    (void)!::write(pipe_fds[1], outcome.data(), outcome.size());
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string outcome;
  char buffer[512];
  // The loop ends when no write end of the pipe is open, which is why the parent closes its own
  // copy first. A child killed by a signal also closes its end, leaving the outcome empty.
  for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, got);
  ::close(pipe_fds[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  Cost cost;
  cost.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.cpu_seconds =
      usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
  // Linux gives ru_maxrss in KiB, and main divides by 1024 for the MiB column.
  cost.peak_kib = usage.ru_maxrss;
  // The piped text counts only after a normal exit; otherwise the signal number takes its place.
  cost.outcome = WIFEXITED(status) ? outcome : "ended by signal " + std::to_string(WTERMSIG(status));
  return cost;
}

}  // namespace

int main() {
  using namespace zephlora::testing;
  std::vector<Case> cases = {
      {"normal 780 x 960 RGBA PNG", make_png(780, 960, 4)},
      {"normal 780 x 960 JPEG", make_jpeg(780, 960)},
  };
  // The declared length, 0x7ffffff0, is about 2 GiB and just under the PNG limit of 2^31 - 1, so
  // the length field itself is valid although the file holds only 141 bytes.
  for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "iCCP", "eXIf", "vpAg"}) {
    cases.push_back(
        {std::string("141-byte PNG declaring a 0x7ffffff0-byte ") + type, png_declaring_chunk(type, 0x7ffffff0)});
  }
  // Inflated together, the chunks would come to 1,000 x 7.9 MB, or 7.9 GB.
  cases.push_back({"PNG with 1,000 zTXt chunks of 7.9 MB inflated", png_with_text_chunks(1000, 7'900'000)});
  // One shape is changed step by step and encoded after each change, so the order matters: the
  // grey case is also progressive because that flag is still set.
  JpegShape large;
  large.width = 8192;
  large.height = 8192;
  cases.push_back({"8192 x 8192 colour JPEG, one scan", write_jpeg(large)});
  large.progressive = true;
  cases.push_back({"8192 x 8192 colour JPEG, libjpeg's progression", write_jpeg(large)});
  large.components = 1;
  cases.push_back({"8192 x 8192 grey JPEG, libjpeg's progression", write_jpeg(large)});
  cases.push_back(
      {"8192 x 8192 JPEG, one AC scan 500 times", jpeg_with_repeated_scan(8192, 8192, 500, RepeatedScan::First)});
  cases.push_back({"8192 x 8192 JPEG, one AC refinement 500 times",
                   jpeg_with_repeated_scan(8192, 8192, 500, RepeatedScan::Refinement)});
  cases.push_back({"8192 x 8192 arithmetic JPEG, refinement to 20 passes",
                   jpeg_with_repeated_scan(8192, 8192, 20, RepeatedScan::Refinement, true)});
  cases.push_back(
      {"16 x 16 PNG, image data running on with 3 GB of zeros", png_with_trailing_zeros(16, 16, 3'000'000'000ull)});

  std::printf("%-58s %10s %9s %9s %10s  %s\n", "picture", "bytes", "wall s", "CPU s", "peak MiB", "outcome");
  for (const auto& test : cases) {
    const Cost cost = decode_in_child(test.bytes);
    std::printf("%-58s %10zu %9.3f %9.3f %10.1f  %s\n", test.name.c_str(), test.bytes.size(), cost.wall_seconds,
                cost.cpu_seconds, cost.peak_kib / 1024.0, cost.outcome.c_str());
    // Shows each row as soon as it is measured and leaves the buffer empty before the next fork.
    std::fflush(stdout);
  }
  return 0;
}
