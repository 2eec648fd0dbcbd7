/*
 * Decodes in two phases: symbols, length, padding and leftover bits are all checked first, and
 * only then are bytes produced, so the decoding loop needs no error path. Both phases look symbols
 * up in one 256-entry table built at compile time. The order of the checks decides which text is
 * reported when the input breaks several rules.
 */
#include "base/base64.h"

#include <array>
#include <string>

namespace zephlora {
namespace {

constexpr std::uint8_t invalid = 0xFF;

constexpr std::array<std::uint8_t, 256> make_symbol_values() {
  std::array<std::uint8_t, 256> values{};
  for (auto& value : values) value = invalid;
  constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < alphabet.size(); ++i) values[static_cast<std::uint8_t>(alphabet[i])] = i;
  return values;
}

constexpr auto symbol_values = make_symbol_values();

Failure invalid_symbol(std::uint8_t byte, std::size_t offset) {
  return {"Invalid symbol " + std::to_string(byte) + ", offset " + std::to_string(offset) + "."};
}

}  // namespace

Result<std::vector<std::uint8_t>> decode_base64(std::string_view text) {
  // Padding may only stand at the very end: one "=" after three symbols of the last quad, two after two.
  std::size_t padding = 0;
  while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  const std::size_t symbols = text.size() - padding;

  for (std::size_t offset = 0; offset < symbols; ++offset) {
    const auto byte = static_cast<std::uint8_t>(text[offset]);
    if (symbol_values[byte] == invalid) return invalid_symbol(byte, offset);
  }
  // "A===" ends up here and is reported as byte 61 at offset 1, where the padding begins.
  if (padding > 2) return invalid_symbol('=', symbols);

  const std::size_t tail = symbols % 4;
  if (tail == 1) return Failure{"Invalid input length: " + std::to_string(symbols)};
  const std::size_t wanted_padding = tail == 0 ? 0 : 4 - tail;
  if (padding != wanted_padding) return Failure{"Invalid padding"};

  if (tail != 0) {
    const std::size_t last = symbols - 1;
    const auto byte = static_cast<std::uint8_t>(text[last]);
    // Two tail symbols hold 12 bits for one byte, leaving 4; three hold 18 for two bytes, leaving
    // 2. "QQ==" passes as Q is 16, "QR==" fails as R is 17.
    const std::uint8_t unused_bits = tail == 2 ? 0x0F : 0x03;
    if ((symbol_values[byte] & unused_bits) != 0) {
      return Failure{"Invalid last symbol " + std::to_string(byte) + ", offset " + std::to_string(last) + "."};
    }
  }

  std::vector<std::uint8_t> bytes;
  bytes.reserve(symbols / 4 * 3 + 2);
  std::uint32_t accumulator = 0;
  int bits = 0;
  for (std::size_t offset = 0; offset < symbols; ++offset) {
    accumulator = (accumulator << 6) | symbol_values[static_cast<std::uint8_t>(text[offset])];
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(accumulator >> bits));
      // Clears the bits just written, leaving 4, 2 or 0 for the next symbol.
      accumulator &= (1u << bits) - 1;
    }
  }
  return bytes;
}

}  // namespace zephlora
