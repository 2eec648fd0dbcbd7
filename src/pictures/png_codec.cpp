#include "pictures/png_codec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

namespace zephlora {
namespace {

constexpr std::uint8_t png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

/// The chunks that libpng reads besides those of the pixels themselves (IHDR, PLTE, tRNS, IDAT, IEND): the
/// two that say how the samples encode light. Every other chunk, text or colour profile or one unknown to
/// libpng, is skipped unread beyond its checksum: none is ever decompressed or held in memory.
constexpr png_byte gamma_chunks[] = {'g', 'A', 'M', 'A', '\0', 's', 'R', 'G', 'B', '\0'};

/// The chunk that makes a PNG animated when it comes before the image data; libpng does not know it, and
/// keeps it (eight bytes) only for the header reader to see.
constexpr png_byte animation_control_chunk[] = {'a', 'c', 'T', 'L', '\0'};

/// The bytes being read and the text of a failure. libpng reports errors by calling on_error, which must
/// not return: it jumps back to the one function below that set the jump point.
///
/// libpng, having handed out the last row, goes on inflating the image data to its end to check it, and a
/// few kilobytes of deflated zeros there inflate to gigabytes. The pixels are complete at the last row, so
/// the decoder counts the rows that come out, and once all have, the next read of the file (the start of
/// that check) ends the decoding instead: data after the last row is neither inflated nor trusted, as in
/// the web view's own decoder. At most the one piece of data that libpng has already read is inflated.
struct ReadState {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
  std::uint64_t rows_expected = 0;  // the rows of every interlace pass that hold pixels
  std::uint64_t rows_seen = 0;
  bool rows_complete = false;  // the jump out of libpng came after the last row
  char message[256];
};

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
  auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
  std::snprintf(state->message, sizeof state->message, "%s", message);
  png_longjmp(png, 1);
}

/// Warnings are about chunks that were skipped or repaired; the picture still shows, as in any viewer.
void on_warning(png_structp, png_const_charp) {}

void read_from_memory(png_structp png, png_bytep out, std::size_t size) {
  auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
  if (state->rows_expected != 0 && state->rows_seen >= state->rows_expected) {
    state->rows_complete = true;
    png_error(png, "the picture's rows are complete");
  }
  if (size > state->bytes.size() - state->at) png_error(png, "read beyond end of data");
  std::memcpy(out, state->bytes.data() + state->at, size);
  state->at += size;
}

/// Reads the header and sets the conversions to 8-bit samples in the file's own layout: a palette becomes
/// RGB, grey below 8 bits becomes 8 bits, transparency an alpha channel. 16-bit samples are scaled to 8
/// bits as the sRGB values they are (0x8080 becomes 128); a gAMA chunk that gives another encoding is
/// honoured.
void read_header(png_structp png, png_infop info) {
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, gamma_chunks, 2);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
}

/// The rows that hold pixels, over all interlace passes: a pass whose columns or rows are all beyond the
/// picture carries no data.
std::uint64_t rows_with_data(png_uint_32 width, png_uint_32 height, bool interlaced) {
  if (!interlaced) return height;
  struct Pass {
    png_uint_32 x_start, y_start, x_step, y_step;
  };
  static constexpr Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                   {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::uint64_t rows = 0;
  for (const Pass& pass : adam7) {
    if (width <= pass.x_start || height <= pass.y_start) continue;
    rows += (height - pass.y_start + pass.y_step - 1) / pass.y_step;
  }
  return rows;
}

/// Called for each row that libpng has read and transformed, before it is copied out; changes nothing.
void count_row(png_structp png, png_row_infop, png_bytep) { ++static_cast<ReadState*>(png_get_io_ptr(png))->rows_seen; }

/// Decodes into `picture`; nullptr on success, else the text in `state`. Holds no object with a destructor,
/// so the jump from on_error skips nothing that needs cleaning up.
const char* decode_into(Picture* picture, ReadState* state) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, state, on_error, on_warning);
  if (png == nullptr) return "not enough memory for the picture";
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return "not enough memory for the picture";
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return state->rows_complete ? nullptr : state->message;
  }
  png_set_read_fn(png, state, read_from_memory);
  read_header(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (Status size = check_picture_size(width, height); !size) {
    std::snprintf(state->message, sizeof state->message, "%s", size.error().c_str());
    png_destroy_read_struct(&png, &info, nullptr);
    return state->message;
  }
  const int passes = png_set_interlace_handling(png);
  png_set_read_user_transform_fn(png, count_row);
  png_read_update_info(png, info);
  state->rows_expected = rows_with_data(width, height, passes > 1);

  picture->width = width;
  picture->height = height;
  picture->channels = png_get_channels(png, info);
  const std::size_t row_bytes = std::size_t{width} * picture->channels;
  if (png_get_rowbytes(png, info) != row_bytes) png_error(png, "unexpected sample layout");
  try {
    picture->pixels.resize(row_bytes * height);
  } catch (const std::bad_alloc&) {
    png_destroy_read_struct(&png, &info, nullptr);
    return "not enough memory for the picture";
  }
  // An interlaced picture arrives in passes, each filling in more pixels of the same rows.
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 row = 0; row < height; ++row) png_read_row(png, picture->pixels.data() + row * row_bytes, nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return nullptr;
}

/// Reads the chunks up to the image data into `size`; false when the header cannot be read. Holds no object
/// with a destructor, so the jump from on_error skips nothing that needs cleaning up.
bool read_declared_size(ReadState* state, PictureSize* size) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, state, on_error, on_warning);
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
  png_set_read_fn(png, state, read_from_memory);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS, animation_control_chunk, 1);
  png_read_info(png, info);
  size->width = png_get_image_width(png, info);
  size->height = png_get_image_height(png, info);
  png_unknown_chunkp kept = nullptr;
  size->animated = png_get_unknown_chunks(png, info, &kept) > 0;
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

/// The simplified-API format of 8-bit pixels with the given number of channels.
png_uint_32 format_of_channels(std::uint32_t channels) {
  switch (channels) {
    case 1:
      return PNG_FORMAT_GRAY;
    case 2:
      return PNG_FORMAT_GA;
    case 3:
      return PNG_FORMAT_RGB;
    default:
      return PNG_FORMAT_RGBA;
  }
}

}  // namespace

bool looks_like_png(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= sizeof png_signature && std::memcmp(bytes.data(), png_signature, sizeof png_signature) == 0;
}

Result<Picture> decode_png(std::span<const std::uint8_t> bytes) {
  Picture picture;
  ReadState state;
  state.bytes = bytes;
  state.message[0] = '\0';
  if (const char* failure = decode_into(&picture, &state)) return Failure{failure};
  return picture;
}

std::optional<PictureSize> png_declared_size(std::span<const std::uint8_t> bytes) {
  ReadState state;
  state.bytes = bytes;
  state.message[0] = '\0';
  PictureSize size;
  if (!read_declared_size(&state, &size)) return std::nullopt;
  return size;
}

Result<std::vector<std::uint8_t>> encode_png(const PictureView& picture) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.width;
  image.height = picture.height;
  image.format = format_of_channels(picture.channels);
  std::vector<std::uint8_t> encoded(PNG_IMAGE_PNG_SIZE_MAX(image));
  png_alloc_size_t size = encoded.size();
  if (png_image_write_to_memory(&image, encoded.data(), &size, 0, picture.pixels, 0, nullptr) == 0) {
    return Failure{image.message};
  }
  encoded.resize(size);
  return encoded;
}

}  // namespace zephlora
