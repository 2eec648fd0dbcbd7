#include "pictures/jpeg_codec.h"

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>
#include <new>

namespace zephlora {
namespace {

/// The most memory the decoder may take for its own work (the coefficients of a progressive picture).
constexpr long decoder_memory_limit = 1024l * 1024 * 1024;

/// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the one
/// function below that set the jump point. Most warnings (stray bytes before a marker, a missing end
/// marker, a scan cut short by the next marker) leave a picture that shows, as in any viewer, so they are
/// not failures: one odd picture in a large archive must not stop the art from being installed. Data
/// that ends while a scan still needs some is a failure, as libjpeg would fill the rest of the picture
/// with grey or with what it makes of zeros.
///
/// The file ending inside a scan shows as libjpeg's warning that the file ended (it then makes up an end
/// marker) while the scan still has rows of blocks to read. A Huffman scan reads a few bytes ahead, so a
/// whole picture that lacks only its end marker warns inside its last scan too; only when that same scan
/// then runs out of bits (libjpeg's warning that it hit a marker) was its data cut. A scan that ran out
/// of bits before the file ended was damaged, not cut, and libjpeg goes on with the next one. An
/// arithmetic scan reads no further than it needs, but its coder ends every scan on the following marker
/// by rule: data cut anywhere reads as a shorter complete scan, so there the end of the file inside a
/// scan is refused by itself, also when all that is missing is the end marker.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  int scan_with_data_end;  // the scan in which the file ended, counted from 1; 0 while it has not
};

ErrorManager& errors_of(j_common_ptr info) { return *reinterpret_cast<ErrorManager*>(info->err); }

[[noreturn]] void on_error(j_common_ptr info) {
  ErrorManager& errors = errors_of(info);
  (*info->err->format_message)(info, errors.message);
  std::longjmp(errors.jump, 1);
}

/// Whether the decoder is inside a scan's data: the rows of blocks of a scan are counted from the scan's
/// start, and reach the picture's count once the scan is complete.
bool reading_scan_data(const jpeg_decompress_struct& info) { return info.input_iMCU_row < info.total_iMCU_rows; }

void on_message(j_common_ptr info, int level) {
  if (level >= 0) return;  // a trace, not a warning
  const auto& decompress = *reinterpret_cast<j_decompress_ptr>(info);
  ErrorManager& errors = errors_of(info);
  const int scan = decompress.input_scan_number;
  if (info->err->msg_code == JWRN_JPEG_EOF && errors.scan_with_data_end == 0 && reading_scan_data(decompress)) {
    errors.scan_with_data_end = scan;
    (*info->err->format_message)(info, errors.message);  // "Premature end of JPEG file"
    if (decompress.arith_code) std::longjmp(errors.jump, 1);
  }
  if (info->err->msg_code == JWRN_HIT_MARKER && scan == errors.scan_with_data_end) std::longjmp(errors.jump, 1);
}

/// The blocks that all the scans read so far have covered, against the picture's budget. libjpeg calls
/// the monitor before each row of blocks it reads and each row of pixels it puts out, so every scan is
/// counted whole when its first row is about to be read, before any of its work is done.
struct WorkMonitor {
  jpeg_progress_mgr base;
  std::uint64_t budget;
  std::uint64_t blocks;
  int counted_scan;
};

std::uint64_t blocks_of(const jpeg_component_info& component) {
  return std::uint64_t{component.width_in_blocks} * component.height_in_blocks;
}

void on_progress(j_common_ptr info) {
  auto& decompress = *reinterpret_cast<j_decompress_ptr>(info);
  auto& work = *reinterpret_cast<WorkMonitor*>(decompress.progress);
  if (decompress.input_scan_number == work.counted_scan) return;
  work.counted_scan = decompress.input_scan_number;
  for (int at = 0; at < decompress.comps_in_scan; ++at) work.blocks += blocks_of(*decompress.cur_comp_info[at]);
  if (work.blocks <= work.budget) return;
  ErrorManager& errors = errors_of(info);
  std::snprintf(errors.message, sizeof errors.message, "the picture's scans would go over it more than %d times",
                static_cast<int>(jpeg_scan_pass_limit));
  std::longjmp(errors.jump, 1);
}

/// What the scans of the picture may cover: jpeg_scan_pass_limit times each of its components.
std::uint64_t work_budget(const jpeg_decompress_struct& info) {
  std::uint64_t blocks = 0;
  for (int at = 0; at < info.num_components; ++at) blocks += blocks_of(info.comp_info[at]);
  return jpeg_scan_pass_limit * blocks;
}

bool holds_inks(const jpeg_decompress_struct& info) {
  return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

J_COLOR_SPACE output_space(const jpeg_decompress_struct& info, JpegLayout layout) {
  if (holds_inks(info)) return JCS_CMYK;  // libjpeg turns YCCK into CMYK; the inks become RGB below
  if (layout == JpegLayout::Rgba) return JCS_EXT_RGBA;
  return info.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
}

/// One row of inks (cyan, magenta, yellow, black) as light, the way viewers show them: each colour is what
/// its own ink and the black leave of white. Adobe's programs store every ink inverted (255 for none) and
/// mark the file with their APP14 segment, which YCCK needs too; files without it store the inks as they
/// are.
void inks_to_rgb(const JSAMPLE* inks, std::uint32_t width, bool inverted, std::uint8_t* out, std::uint32_t channels) {
  for (std::uint32_t x = 0; x < width; ++x, inks += 4, out += channels) {
    const unsigned black_free = inverted ? inks[3] : 255u - inks[3];
    for (int colour = 0; colour < 3; ++colour) {
      const unsigned ink_free = inverted ? inks[colour] : 255u - inks[colour];
      out[colour] = static_cast<std::uint8_t>((ink_free * black_free + 127) / 255);
    }
    if (channels == 4) out[3] = 255;
  }
}

/// Decodes into `picture`; nullptr on success, else the text in `errors`. Holds no object with a
/// destructor, so the jump from on_error skips nothing that needs cleaning up.
const char* decode_into(std::span<const std::uint8_t> bytes, JpegLayout layout, Picture* picture,
                        ErrorManager* errors) {
  jpeg_decompress_struct info;
  WorkMonitor work;
  info.err = jpeg_std_error(&errors->base);
  errors->base.error_exit = on_error;
  errors->base.emit_message = on_message;
  if (setjmp(errors->jump) != 0) {
    jpeg_destroy_decompress(&info);
    return errors->message;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = decoder_memory_limit;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);

  if (Status size = check_picture_size(info.image_width, info.image_height); !size) {
    std::snprintf(errors->message, sizeof errors->message, "%s", size.error().c_str());
    jpeg_destroy_decompress(&info);
    return errors->message;
  }
  info.out_color_space = output_space(info, layout);
  std::memset(&work, 0, sizeof work);
  work.base.progress_monitor = on_progress;
  work.budget = work_budget(info);
  info.progress = &work.base;
  jpeg_start_decompress(&info);

  const bool inks = info.out_color_space == JCS_CMYK;
  picture->width = info.output_width;
  picture->height = info.output_height;
  picture->channels =
      inks ? (layout == JpegLayout::Rgba ? 4u : 3u) : static_cast<std::uint32_t>(info.output_components);
  const std::size_t row_bytes = std::size_t{picture->width} * picture->channels;
  try {
    picture->pixels.resize(row_bytes * picture->height);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&info);
    return "not enough memory for the picture";
  }
  JSAMPARRAY ink_row =
      inks ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
           : nullptr;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture->pixels.data() + std::size_t{info.output_scanline} * row_bytes;
    if (inks) {
      jpeg_read_scanlines(&info, ink_row, 1);
      inks_to_rgb(ink_row[0], info.output_width, info.saw_Adobe_marker, row, picture->channels);
    } else {
      jpeg_read_scanlines(&info, &row, 1);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return nullptr;
}

void ignore_message(j_common_ptr, int) {}  // the header's warnings do not change its size

/// Reads the markers up to the first scan into `size`; false when they cannot be read. Holds no object with
/// a destructor, so the jump from on_error skips nothing that needs cleaning up.
bool read_declared_size(std::span<const std::uint8_t> bytes, PictureSize* size, ErrorManager* errors) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&errors->base);
  errors->base.error_exit = on_error;
  errors->base.emit_message = ignore_message;
  if (setjmp(errors->jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  size->width = info.image_width;
  size->height = info.image_height;
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool looks_like_jpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Result<Picture> decode_jpeg(std::span<const std::uint8_t> bytes, JpegLayout layout) {
  if (bytes.size() > 0xFFFFFFFFu) return Failure{"the picture is too large to decode"};
  Picture picture;
  ErrorManager errors;
  std::memset(&errors, 0, sizeof errors);
  if (const char* failure = decode_into(bytes, layout, &picture, &errors)) return Failure{failure};
  return picture;
}

std::uint64_t jpeg_scan_count(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t start_of_scan = 0xDA;
  constexpr std::uint8_t end_of_image = 0xD9;
  auto is_restart = [](std::uint8_t marker) { return marker >= 0xD0 && marker <= 0xD7; };
  std::uint64_t scans = 0;
  std::size_t at = 2;  // after the start-of-image marker
  while (true) {
    // The next marker: bytes before it that are not 0xFF are skipped, as libjpeg skips them; so are the
    // fill bytes (0xFF) before its code.
    while (at < bytes.size() && bytes[at] != 0xFF) ++at;
    while (at < bytes.size() && bytes[at] == 0xFF) ++at;
    if (at >= bytes.size()) return scans;
    const std::uint8_t marker = bytes[at++];
    if (marker == end_of_image) return scans;
    if (marker == 0x00 || marker == 0x01 || is_restart(marker)) continue;  // no segment follows
    if (at + 2 > bytes.size()) return scans;
    const std::size_t length = std::size_t{bytes[at]} << 8 | bytes[at + 1];
    if (length < 2) return scans;
    at += length;
    if (marker != start_of_scan) continue;
    ++scans;
    // The coded data: 0xFF appears in it only as 0xFF 0x00 or before a restart marker.
    for (; at + 1 < bytes.size(); ++at) {
      if (bytes[at] == 0xFF && bytes[at + 1] != 0x00 && !is_restart(bytes[at + 1]) && bytes[at + 1] != 0xFF) break;
    }
  }
}

std::optional<PictureSize> jpeg_declared_size(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > 0xFFFFFFFFu) return std::nullopt;
  ErrorManager errors;
  std::memset(&errors, 0, sizeof errors);
  PictureSize size;
  if (!read_declared_size(bytes, &size, &errors)) return std::nullopt;
  return size;
}

}  // namespace zephlora
