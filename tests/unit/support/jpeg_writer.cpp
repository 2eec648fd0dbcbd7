/*
 * Builds JPEGs in memory for tests. compress_jpeg drives libjpeg from its defaults to the finished
 * bytes, and write_jpeg turns a JpegShape into the two callbacks it needs. The remaining functions
 * describe a flat picture with a script of scans and hand it to write_jpeg. Two of them then cut
 * one scan out of the finished bytes and insert it again, because libjpeg rejects a script that
 * repeats a scan.
 */
#include "jpeg_writer.h"

#include <cstdlib>
#include <stdexcept>

namespace zephlora::testing {
namespace {

/// The sample of one pixel: a gradient, with noise when the picture is busy.
JSAMPLE sample_at(const JpegShape& shape, std::uint32_t x, std::uint32_t y, int component) {
  // The middle of the sample range, which JPEG shifts to zero before its transform, so the
  // coefficients of a flat picture are zero and its scans stay tiny.
  if (!shape.busy) return 128;
  // Computed from the position alone with wrapping unsigned arithmetic, so a shape gives the same
  // picture on every run.
  std::uint32_t noise = (x * 73856093u) ^ (y * 19349663u) ^ (static_cast<std::uint32_t>(component) * 83492791u);
  noise = (noise ^ (noise >> 13)) * 1274126177u;
  // The top byte of the noise divided by 4 adds 0 to 63. At x 10, y 5, component 1 the gradient is
  // 30 + 10 + 50 = 90, so the sample lies between 90 and 153; larger sums wrap at 256.
  return static_cast<JSAMPLE>((x * 3 + y * 2 + static_cast<std::uint32_t>(component) * 50 + (noise >> 24) / 4) & 0xFF);
}

}  // namespace

std::string compress_jpeg(std::uint32_t width, std::uint32_t height, int components, J_COLOR_SPACE space,
                          const std::function<void(jpeg_compress_struct&)>& configure,
                          const std::function<void(std::uint32_t row_number, JSAMPLE* row)>& fill_row) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);  // exits on an error: the pictures here are always valid
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the memory itself and enlarges it as needed; freeing it
  // is left to the caller.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = components;
  info.in_color_space = space;
  // Needs the colour space set above, and overwrites the coding parameters, so `configure` has to
  // come after it and before the start of compression.
  jpeg_set_defaults(&info);
  configure(info);
  jpeg_start_compress(&info, TRUE);
  // One buffer serves all rows, so fill_row must set every sample or those of the previous row
  // remain.
  std::vector<JSAMPLE> row(std::size_t{width} * components);
  // jpeg_write_scanlines advances next_scanline, which is what ends the loop.
  while (info.next_scanline < height) {
    fill_row(info.next_scanline, row.data());
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  // Only this call stores the final address and length in `buffer` and `size`, so they must not be
  // read earlier.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

std::string write_jpeg(const JpegShape& shape) {
  const J_COLOR_SPACE space = shape.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  const auto configure = [&](jpeg_compress_struct& info) {
    // libjpeg's defaults give the brightness component factors of 2 by 2 and the colour components
    // 1 by 1. Setting all of them to 1 keeps colour at full size.
    if (shape.components == 3 && !shape.colour_halved) {
      for (int component = 0; component < 3; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
      }
    }
    info.arith_code = shape.arithmetic ? TRUE : FALSE;
    if (shape.progressive) jpeg_simple_progression(&info);
    // Comes after the progression call because both set the scan script, and the caller's script
    // is to win.
    if (!shape.scans.empty()) {
      // libjpeg keeps this pointer, so the vector must stay alive and unchanged until compression
      // ends.
      info.scan_info = shape.scans.data();
      info.num_scans = static_cast<int>(shape.scans.size());
    }
  };
  const auto fill_row = [&](std::uint32_t y, JSAMPLE* row) {
    for (std::uint32_t x = 0; x < shape.width; ++x) {
      for (int component = 0; component < shape.components; ++component) {
        // Samples are interleaved by pixel: with 3 components, x 2 and component 1 go to index 7.
        row[std::size_t{x} * shape.components + component] = sample_at(shape, x, y, component);
      }
    }
  };
  return compress_jpeg(shape.width, shape.height, shape.components, space, configure, fill_row);
}

std::string jpeg_with_repeated_scan(std::uint32_t width, std::uint32_t height, int passes, RepeatedScan kind,
                                    bool arithmetic) {
  JpegShape shape;
  shape.width = width;
  shape.height = height;
  shape.components = 1;
  shape.arithmetic = arithmetic;
  shape.busy = false;
  // The fields are the number of components, their indices, the first and last coefficient, and
  // the high and low bit positions. This is the DC scan, coefficient 0 alone.
  shape.scans.push_back({1, {0}, 0, 0, 0, 0});
  if (kind == RepeatedScan::First) {
    shape.scans.push_back({1, {0}, 1, 63, 0, 0});
  } else {
    // The first AC scan leaves out the lowest bit, and the next one supplies it.
    shape.scans.push_back({1, {0}, 1, 63, 0, 1});
    shape.scans.push_back({1, {0}, 1, 63, 1, 0});
  }
  const int written_passes = static_cast<int>(shape.scans.size());
  // The smallest number of passes is 2 for First and 3 for Refinement.
  if (passes < written_passes) throw std::invalid_argument("fewer passes than the scans libjpeg writes");
  const std::string jpeg = write_jpeg(shape);
  // The last scan runs from its header to the end marker; inside scan data a 0xFF byte is always followed
  // by 0 or a restart marker, so the last FF DA is its header.
  const std::size_t last_scan = jpeg.rfind("\xFF\xDA");
  const std::size_t end = jpeg.size() - 2;
  // Starts at the scan header, so coding tables written before it are not copied; they stay in
  // force for the repeats.
  const std::string scan = jpeg.substr(last_scan, end - last_scan);
  std::string crafted = jpeg.substr(0, end);
  // With First and 5 passes, 2 scans are already written and 3 copies are added.
  for (int pass = written_passes; pass < passes; ++pass) crafted += scan;
  return crafted + jpeg.substr(end);
}

std::string jpeg_with_repeated_colour_dc_scan(std::uint32_t width, std::uint32_t height, int times) {
  JpegShape shape;
  shape.width = width;
  shape.height = height;
  shape.colour_halved = false;
  shape.busy = false;
  shape.scans.push_back({3, {0, 1, 2}, 0, 0, 0, 0});
  // A progressive AC scan may hold only one component, so colour needs three of them.
  for (int component = 0; component < 3; ++component) shape.scans.push_back({1, {component}, 1, 63, 0, 0});
  const std::string jpeg = write_jpeg(shape);
  // Inside scan data a 0xFF byte is always followed by 0 or a restart marker, so the second FF DA is the
  // header of the scan after the first.
  const std::size_t first = jpeg.find("\xFF\xDA");
  const std::size_t second = jpeg.find("\xFF\xDA", first + 2);
  // Reaches up to the second scan header, so any tables between the two scans are repeated along
  // with the data.
  const std::string scan = jpeg.substr(first, second - first);
  std::string crafted = jpeg.substr(0, second);
  // Starts at 1 because the original scan counts as the first of `times`.
  for (int copy = 1; copy < times; ++copy) crafted += scan;
  return crafted + jpeg.substr(second);
}

std::string jpeg_of_scans(std::uint32_t width, std::uint32_t height, int scans) {
  JpegShape shape;
  shape.width = width;
  shape.height = height;
  shape.components = 1;
  shape.busy = false;
  shape.scans.push_back({1, {0, 0, 0, 0}, 0, 0, 0, 0});
  const int bands = scans - 1;
  for (int band = 0; band < bands; ++band) {
    // Integer division splits coefficients 1 to 63 without gap or overlap: 4 scans leave 3 bands,
    // 1 to 21, 22 to 42 and 43 to 63. At 64 scans each band is a single coefficient; more scans
    // would produce empty bands.
    shape.scans.push_back({1, {0, 0, 0, 0}, 1 + band * 63 / bands, (band + 1) * 63 / bands, 0, 0});
  }
  return write_jpeg(shape);
}

}  // namespace zephlora::testing
