#include "main/picture_header.h"

#include <cstdio>
// After cstdio: jpeglib.h needs FILE.
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "main/jpeg_codec.h"
#include "main/png_codec.h"

namespace zephlora {
namespace {

struct PngSource {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

/// libpng reports errors by calling this, which must not return: it jumps back to png_size's jump point.
[[noreturn]] void on_png_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void on_png_warning(png_structp, png_const_charp) {}

void read_png_bytes(png_structp png, png_bytep out, std::size_t size) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (size > source->bytes.size() - source->at) png_error(png, "read beyond end of data");
  std::memcpy(out, source->bytes.data() + source->at, size);
  source->at += size;
}

/// Reads the chunks before the image data; every chunk but the header and the palette is skipped unread
/// beyond its checksum, as the decoder does. Holds no object with a destructor, so the jump from
/// on_png_error skips nothing that needs cleaning up.
bool png_size(std::span<const std::uint8_t> bytes, PictureSize* size) {
  PngSource source{bytes};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, read_png_bytes);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  size->width = png_get_image_width(png, info);
  size->height = png_get_image_height(png, info);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

/// libjpeg reports errors by calling this, which must not return: it jumps back to jpeg_size's jump point.
[[noreturn]] void on_jpeg_error(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
void on_jpeg_message(j_common_ptr, int) {}  // the header's warnings do not change its size

/// Reads the markers up to the first scan. Holds no object with a destructor, so the jump from
/// on_jpeg_error skips nothing that needs cleaning up.
bool jpeg_size(std::span<const std::uint8_t> bytes, PictureSize* size) {
  if (bytes.size() > 0xFFFFFFFFu) return false;
  jpeg_decompress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = on_jpeg_error;
  errors.base.emit_message = on_jpeg_message;
  if (setjmp(errors.jump) != 0) {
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

std::optional<PictureSize> declared_picture_size(std::span<const std::uint8_t> bytes) {
  PictureSize size;
  if (looks_like_png(bytes)) return png_size(bytes, &size) ? std::optional(size) : std::nullopt;
  if (looks_like_jpeg(bytes)) return jpeg_size(bytes, &size) ? std::optional(size) : std::nullopt;
  return std::nullopt;
}

}  // namespace zephlora
