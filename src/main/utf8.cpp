/*
 * Decodes, encodes, validates and trims UTF-8 text held as plain bytes. Validation and trimming
 * both rest on the strict decoder, which reads one code point at a byte position and reports its
 * length, so a caller advances by that length. Malformed input yields no value; it is neither
 * replaced nor skipped. The trimming functions return views into the caller's text, which must
 * outlive them.
 */
#include "main/utf8.h"

namespace zephlora {

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

// Returns nothing at the end of the text as well as for a malformed sequence, so a caller that
// must tell them apart checks the position first.
std::optional<DecodedCodePoint> decode_utf8(std::string_view text, std::size_t position) {
  if (position >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[position]);
  std::size_t length;
  char32_t code_point;
  // The smallest code point that needs this length; anything below it is an overlong form.
  char32_t minimum;
  if (lead < 0x80) return DecodedCodePoint{lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code_point = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code_point = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code_point = lead & 0x07, minimum = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - position < length) return std::nullopt;
  for (std::size_t index = 1; index < length; ++index) {
    const auto byte = static_cast<unsigned char>(text[position + index]);
    if (!is_continuation(byte)) return std::nullopt;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code_point = (code_point << 6) | (byte & 0x3F);
  }
  // The bytes C0 80 would decode to 0, below the two-byte minimum of 0x80, and are refused here.
  if (code_point < minimum || code_point > 0x10FFFF) return std::nullopt;
  // Surrogates belong to UTF-16 and are not valid in UTF-8.
  if (code_point >= 0xD800 && code_point <= 0xDFFF) return std::nullopt;
  return DecodedCodePoint{code_point, length};
}

// Does not check for surrogates or values above 0x10FFFF, so the caller must pass a valid code
// point.
void append_utf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

bool is_valid_utf8(std::string_view text) {
  std::size_t position = 0;
  while (position < text.size()) {
    auto decoded = decode_utf8(text, position);
    if (!decoded) return false;
    position += decoded->length;
  }
  return true;
}

bool is_unicode_white_space(char32_t code_point) {
  return (code_point >= 0x09 && code_point <= 0x0D) || code_point == 0x20 || code_point == 0x85 || code_point == 0xA0 ||
         code_point == 0x1680 || (code_point >= 0x2000 && code_point <= 0x200A) || code_point == 0x2028 ||
         code_point == 0x2029 || code_point == 0x202F || code_point == 0x205F || code_point == 0x3000;
}

// Malformed bytes count as content: trimming on either side stops at them.
std::string_view trim_unicode_white_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    auto decoded = decode_utf8(text, begin);
    if (!decoded || !is_unicode_white_space(decoded->code_point)) break;
    begin += decoded->length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Steps back over continuation bytes to the likely lead byte, but never before `begin`.
    std::size_t start = end - 1;
    while (start > begin && is_continuation(static_cast<unsigned char>(text[start]))) --start;
    auto decoded = decode_utf8(text, start);
    // The decoded character must end exactly at `end`; a space followed by a stray 0x80 has length
    // 1, not 2, so both bytes stay.
    if (!decoded || start + decoded->length != end || !is_unicode_white_space(decoded->code_point)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

// Removes repeated marks too, not just the first.
std::string_view strip_leading_byte_order_marks(std::string_view text) {
  while (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  return text;
}

}  // namespace zephlora
