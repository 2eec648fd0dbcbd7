#include "main/jpeg_codec.h"

#include <jpeglib.h>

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
/// function below that set the jump point. Warnings (stray bytes before a marker, a missing end marker)
/// leave a picture that shows, as in any viewer, so they are not failures: one odd picture in a large
/// archive must not stop the art from being installed.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

ErrorManager& errors_of(j_common_ptr info) { return *reinterpret_cast<ErrorManager*>(info->err); }

[[noreturn]] void on_error(j_common_ptr info) {
  ErrorManager& errors = errors_of(info);
  (*info->err->format_message)(info, errors.message);
  std::longjmp(errors.jump, 1);
}

void on_message(j_common_ptr, int) {}

void on_progress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number <= scan_limit) return;
  ErrorManager& errors = errors_of(info);
  std::snprintf(errors.message, sizeof errors.message, "the picture has more than %d scans", scan_limit);
  std::longjmp(errors.jump, 1);
}

J_COLOR_SPACE output_space(const jpeg_decompress_struct& info, JpegLayout layout) {
  if (layout == JpegLayout::Rgba) return JCS_EXT_RGBA;
  return info.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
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

  picture->width = info.output_width;
  picture->height = info.output_height;
  picture->channels = static_cast<std::uint32_t>(info.output_components);
  const std::size_t row_bytes = std::size_t{picture->width} * picture->channels;
  try {
    picture->pixels.resize(row_bytes * picture->height);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&info);
    return "not enough memory for the picture";
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture->pixels.data() + std::size_t{info.output_scanline} * row_bytes;
    jpeg_read_scanlines(&info, &row, 1);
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
