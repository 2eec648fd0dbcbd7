#pragma once
// PNG files put together chunk by chunk, for pictures that an encoder would not write: samples of 16 bits,
// chunks that lie about their length, text chunks by the thousand.
#include <cstdint>
#include <string>
#include <string_view>

namespace zephlora::testing {

/// The eight bytes every PNG begins with.
std::string png_signature();

/// One chunk: its data's length, its type, the data and the CRC-32 of type and data.
std::string png_chunk(std::string_view type, std::string_view data);

/// The header chunk (IHDR) of a picture without interlacing.
std::string png_header_chunk(std::uint32_t width, std::uint32_t height, int bit_depth, int colour_type);

/// The image data chunk (IDAT) of rows given without their filter bytes, which are added as 0 (none).
std::string png_data_chunk(std::string_view rows, std::size_t row_bytes);

/// A whole PNG: signature, header, `extra` chunks, the rows as one data chunk and the end chunk.
std::string png_of_rows(std::uint32_t width, std::uint32_t height, int bit_depth, int colour_type,
                        std::string_view rows, std::string_view extra = {});

/// A PNG whose header declares the size, with a few bytes of image data: what a reader of the header sees,
/// without the pixels.
std::string png_declaring_size(std::uint32_t width, std::uint32_t height, int bit_depth = 8);

/// The start of a 64 x 64 RGBA PNG whose next chunk, of `type`, declares `declared_length` bytes and holds
/// 100 (141 bytes in all).
std::string png_declaring_chunk(std::string_view type, std::uint32_t declared_length);

/// A valid 64 x 64 RGB PNG with `count` compressed text chunks (zTXt) before its data, each inflating to
/// `inflated_bytes` bytes.
std::string png_with_text_chunks(int count, std::size_t inflated_bytes);

/// A `width` x `height` grey PNG (8 bits, every sample 0x40, interlaced or not) whose image data stream
/// does not end with its rows: a second image data chunk follows with a checksum that does not match.
std::string png_with_broken_data_after_rows(std::uint32_t width, std::uint32_t height, bool interlaced);

/// A `width` x `height` grey PNG (8 bits) whose one image data stream runs on after its rows with
/// `trailing_zeros` more zero bytes, deflated at the highest level (about a thousandth of that in the file).
std::string png_with_trailing_zeros(std::uint32_t width, std::uint32_t height, std::uint64_t trailing_zeros);

}  // namespace zephlora::testing
