/*
 * Puts PNG files together as strings, some complete and some broken on purpose, to be fed to a
 * decoder. png_chunk frames each complete chunk with its length and checksum, and the functions
 * after it join signature, header, image data and end chunk in that order. Image rows are
 * compressed in one go by deflated, or through a zlib stream where the data must stay unfinished
 * or the input is fed in pieces.
 */
#include "png_chunks.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zephlora::testing {
namespace {

std::string big_endian(std::uint32_t value) {
  // PNG stores numbers with the highest byte first: 0x01020304 becomes 01 02 03 04.
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string deflated(std::string_view bytes) {
  // compressBound gives the worst case; compress2 then replaces `size` with the real length, to
  // which the string is cut.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib could not compress");
  }
  out.resize(size);
  return out;
}

}  // namespace

std::string png_signature() { return {"\x89PNG\r\n\x1a\n", 8}; }

std::string png_chunk(std::string_view type, std::string_view data) {
  const std::string typed = std::string(type) + std::string(data);
  // The checksum covers the type and the data but not the length, and the length counts the data
  // alone. An empty IEND thus has length 0 and a checksum over its four type letters.
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return big_endian(static_cast<std::uint32_t>(data.size())) + typed + big_endian(static_cast<std::uint32_t>(crc));
}

std::string png_header_chunk(std::uint32_t width, std::uint32_t height, int bit_depth, int colour_type) {
  std::string data = big_endian(width) + big_endian(height);
  // The three zeros are the compression method, the filter method and "not interlaced", which
  // completes the 13 bytes of the header.
  data += {static_cast<char>(bit_depth), static_cast<char>(colour_type), 0, 0, 0};
  return png_chunk("IHDR", data);
}

std::string png_data_chunk(std::string_view rows, std::size_t row_bytes) {
  std::string filtered;
  // Each row gets a leading filter byte of 0, meaning unfiltered: 64 RGB pixels of 8 bits are 192
  // bytes and become 193. `row_bytes` must not be 0, or the loop would not advance.
  for (std::size_t at = 0; at < rows.size(); at += row_bytes) {
    filtered += '\0';
    filtered += rows.substr(at, row_bytes);
  }
  return png_chunk("IDAT", deflated(filtered));
}

std::string png_of_rows(std::uint32_t width, std::uint32_t height, int bit_depth, int colour_type,
                        std::string_view rows, std::string_view extra) {
  // The row length is the size of `rows` divided by `height`, so height must not be 0 and the rows
  // must all be equally long. `extra` goes between header and image data and must consist of whole
  // chunks.
  return png_signature() + png_header_chunk(width, height, bit_depth, colour_type) + std::string(extra) +
         png_data_chunk(rows, rows.size() / height) + png_chunk("IEND", "");
}

std::string png_declaring_size(std::uint32_t width, std::uint32_t height, int bit_depth) {
  // The image data are the same five bytes whatever size the header declares, so the file stays
  // tiny. Their length is given explicitly because they contain zero bytes, at which a plain
  // literal would end.
  return png_signature() + png_header_chunk(width, height, bit_depth, 2) +
         png_chunk("IDAT", std::string("\x78\x9c\x63\x00\x00", 5)) + png_chunk("IEND", "");
}

std::string png_declaring_chunk(std::string_view type, std::uint32_t declared_length) {
  // The chunk is framed by hand, since png_chunk would write the true length. After the type come
  // 100 bytes and then the file ends, with neither a computed checksum nor an end chunk.
  return png_signature() + png_header_chunk(64, 64, 8, 6) + big_endian(declared_length) + std::string(type) +
         std::string(100, 'x');
}

// The text is compressed once and the finished chunk is repeated, so the file grows by one small
// chunk per count while each of them inflates to `inflated_bytes`.
std::string png_with_text_chunks(int count, std::size_t inflated_bytes) {
  // Keyword, its terminator and the compression method (0, deflate), then the compressed text.
  const std::string text =
      png_chunk("zTXt", std::string("Comment\0\0", 9) + deflated(std::string(inflated_bytes, 'a')));
  std::string texts;
  texts.reserve(text.size() * static_cast<std::size_t>(count));
  for (int at = 0; at < count; ++at) texts += text;
  // 64 * 64 * 3 is 12288 bytes of RGB samples, which png_of_rows divides into 64 rows of 192.
  return png_of_rows(64, 64, 8, 2, std::string(64 * 64 * 3, '\x40'), texts);
}

// Writes one good data chunk that holds all rows, followed by a data chunk with a wrong checksum,
// so a decoder meets the fault only after it could have read the whole picture.
std::string png_with_broken_data_after_rows(std::uint32_t width, std::uint32_t height, bool interlaced) {
  // The rows of every pass (one pass without interlacing): each its filter byte (none) and its samples.
  struct Pass {
    std::uint32_t x_start, y_start, x_step, y_step;
  };
  // The seven passes of PNG's Adam7 interlacing, each with its first pixel and its spacing. The
  // single pass with steps of 1 covers the picture row by row.
  const std::vector<Pass> passes = interlaced
                                       ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                       : std::vector<Pass>{{0, 0, 1, 1}};
  std::string filtered;
  for (const Pass& pass : passes) {
    // A small picture has no pixels in some passes, and such a pass adds nothing, not even filter
    // bytes. At width 4 the second pass, starting at column 4, is left out.
    if (width <= pass.x_start || height <= pass.y_start) continue;
    // Rounds up, so a last partial step still counts: width 13, start 4, step 8 gives (9 + 7) / 8
    // = 2, columns 4 and 12.
    const std::uint32_t columns = (width - pass.x_start + pass.x_step - 1) / pass.x_step;
    const std::uint32_t rows = (height - pass.y_start + pass.y_step - 1) / pass.y_step;
    for (std::uint32_t row = 0; row < rows; ++row) filtered += '\0' + std::string(columns, '\x40');
  }
  // Flushed, not finished: the stream goes on in the next chunk.
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("zlib could not start");
  // The bound is meant for a stream finished in one call; the extra 64 bytes leave room for what
  // the flush adds.
  std::string compressed(deflateBound(&stream, static_cast<uLong>(filtered.size())) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(filtered.data());
  stream.avail_in = static_cast<uInt>(filtered.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  // A sync flush writes out everything taken in so far, up to a byte boundary, so all rows can be
  // decoded from this first chunk.
  deflate(&stream, Z_SYNC_FLUSH);
  compressed.resize(compressed.size() - stream.avail_out);
  deflateEnd(&stream);

  std::string header = png_header_chunk(width, height, 8, 0);
  if (interlaced) {
    // Skips the length and type (8 bytes), keeps the first 12 data bytes and replaces the last,
    // the interlace method, by 1. Going through png_chunk again gives the changed header a
    // matching checksum.
    header = png_chunk("IHDR", header.substr(8, 12) + std::string(1, '\1'));
  }
  std::string broken = png_chunk("IDAT", "more image data");
  // The last byte belongs to the checksum, so only that is wrong; length, type and data stay
  // intact.
  broken[broken.size() - 1] ^= 0x55;
  return png_signature() + header + png_chunk("IDAT", compressed) + broken + png_chunk("IEND", "");
}

std::string png_with_trailing_zeros(std::uint32_t width, std::uint32_t height, std::uint64_t trailing_zeros) {
  // The rows (each its filter byte and its samples) are zeros too, so the stream is one run of zeros.
  const std::uint64_t total = std::uint64_t{height} * (1 + width) + trailing_zeros;
  // One block of 16 MiB is fed again and again, so the memory for the input does not grow with the
  // total.
  const std::vector<unsigned char> zeros(std::size_t{1} << 24, 0);
  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("zlib could not start");
  std::string compressed;
  std::vector<unsigned char> out(1 << 16);
  // The condition is left out so that the body runs at least once and the stream is finished even
  // for a total of 0.
  for (std::uint64_t left = total;;) {
    const std::uint64_t piece = std::min<std::uint64_t>(left, zeros.size());
    left -= piece;
    stream.next_in = const_cast<unsigned char*>(zeros.data());
    stream.avail_in = static_cast<uInt>(piece);
    // Only the last piece finishes the stream. For 40 MiB the pieces are 16, 16 and 8 MiB, and the
    // third one carries Z_FINISH.
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    // A completely filled output buffer may mean that more is waiting, so deflate is called again
    // until it leaves some space unused.
    do {
      stream.next_out = out.data();
      stream.avail_out = static_cast<uInt>(out.size());
      deflate(&stream, flush);
      compressed.append(reinterpret_cast<const char*>(out.data()), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
    if (left == 0) break;
  }
  deflateEnd(&stream);
  return png_signature() + png_header_chunk(width, height, 8, 0) + png_chunk("IDAT", compressed) +
         png_chunk("IEND", "");
}

}  // namespace zephlora::testing
