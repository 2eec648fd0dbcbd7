#include "main/jpeg_codec.h"

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>
#include <new>

namespace zephlora {
namespace {

/// A progressive JPEG may carry any number of scans, each one a pass over the whole picture; real
/// pictures have about ten, so a few hundred is far beyond any of them and bounds the work.
constexpr int scan_limit = 500;

/// The most memory the decoder may take for its own work (the coefficients of a progressive picture).
constexpr long decoder_memory_limit = 1024l * 1024 * 1024;

/// libjpeg reports errors by calling error_exit, which must not return: it jumps back to the one
/// function below that set the jump point. Most warnings (stray bytes before a marker, a missing end
/// marker) leave a picture that shows, as in any viewer, so they are not failures: one odd picture in a
/// large archive must not stop the art from being installed. Data that ends while the scan still needs
/// some is a failure: libjpeg warns that the file ended and, once the decoder runs out of bits, that the
/// scan's data ended early, and would fill the rest of the picture with grey.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool file_ended;
  bool scan_ended;
};

ErrorManager& errors_of(j_common_ptr info) { return *reinterpret_cast<ErrorManager*>(info->err); }

[[noreturn]] void on_error(j_common_ptr info) {
  ErrorManager& errors = errors_of(info);
  (*info->err->format_message)(info, errors.message);
  std::longjmp(errors.jump, 1);
}

void on_message(j_common_ptr info, int level) {
  if (level >= 0) return;  // a trace, not a warning
  ErrorManager& errors = errors_of(info);
  if (info->err->msg_code == JWRN_JPEG_EOF) {
    errors.file_ended = true;
    (*info->err->format_message)(info, errors.message);  // "Premature end of JPEG file"
  }
  if (info->err->msg_code == JWRN_HIT_MARKER) errors.scan_ended = true;
  if (errors.file_ended && errors.scan_ended) std::longjmp(errors.jump, 1);
}

void on_progress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= scan_limit) return;
  ErrorManager& errors = errors_of(info);
  std::snprintf(errors.message, sizeof errors.message, "the picture has more than %d scans", scan_limit);
  std::longjmp(errors.jump, 1);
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
  jpeg_progress_mgr progress;
  info.err = jpeg_std_error(&errors->base);
  errors->base.error_exit = on_error;
  errors->base.emit_message = on_message;
  if (setjmp(errors->jump) != 0) {
    jpeg_destroy_decompress(&info);
    return errors->message;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = decoder_memory_limit;
  progress.progress_monitor = on_progress;
  info.progress = &progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);

  if (Status size = check_picture_size(info.image_width, info.image_height); !size) {
    std::snprintf(errors->message, sizeof errors->message, "%s", size.error().c_str());
    jpeg_destroy_decompress(&info);
    return errors->message;
  }
  info.out_color_space = output_space(info, layout);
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

}  // namespace zephlora
