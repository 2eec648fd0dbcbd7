#pragma once
// JPEGs written by libjpeg's own compressor for the decoder's tests and benchmarks: grey or colour,
// Huffman or arithmetic coding, one scan, libjpeg's own progression or a scan script of the caller's, and
// the crafted form of a progressive picture that repeats one scan many times.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
// After cstdio: jpeglib.h needs FILE.
#include <jpeglib.h>

namespace zephlora::testing {

struct JpegShape {
  std::uint32_t width = 64;
  std::uint32_t height = 48;
  int components = 3;         // 1 grey, 3 colour
  bool colour_halved = true;  // colour at half size both ways (4:2:0), as most encoders write it
  bool progressive = false;   // libjpeg's own progression (about ten scans)
  bool arithmetic = false;
  bool busy = true;                   // a gradient with noise, so every scan carries data; else flat grey
  std::vector<jpeg_scan_info> scans;  // a script of scans of the caller's instead of libjpeg's progression
};

std::string write_jpeg(const JpegShape& shape);

/// Compresses a picture of `components` samples a pixel in `space` into a JPEG in memory: `configure` sets
/// the compressor's parameters after libjpeg's defaults, `fill_row` the samples of the row it is given.
std::string compress_jpeg(std::uint32_t width, std::uint32_t height, int components, J_COLOR_SPACE space,
                          const std::function<void(jpeg_compress_struct&)>& configure,
                          const std::function<void(std::uint32_t row_number, JSAMPLE* row)>& fill_row);

/// A flat grey colour progressive picture (no colour halving) whose first scan, the DC coefficients of all
/// three components interleaved, is written `times` times, and then one AC scan per component: its scans
/// cover it `times` + 1 times. libjpeg only warns about such a progression.
std::string jpeg_with_repeated_colour_dc_scan(std::uint32_t width, std::uint32_t height, int times);

/// A flat grey progressive picture of `scans` scans (2 to 64): its DC scan, then the 63 AC coefficients in
/// bands, each scan covering the picture once.
std::string jpeg_of_scans(std::uint32_t width, std::uint32_t height, int scans);

/// How a crafted progressive picture repeats its scan.
enum class RepeatedScan {
  First,       // the first scan over all AC coefficients, again and again
  Refinement,  // the refinement of their last bit, which reads every coefficient of every block each time
};

/// A flat grey progressive picture whose scans cover it `passes` times: a DC scan (and for Refinement the
/// first AC scan) as libjpeg writes them, then one AC scan written as often as it takes. libjpeg only
/// warns about such a progression.
std::string jpeg_with_repeated_scan(std::uint32_t width, std::uint32_t height, int passes, RepeatedScan kind,
                                    bool arithmetic = false);

}  // namespace zephlora::testing
