/*
 * Decodes, encodes, checks and trims UTF-8, leaving validation to GLib. GLib treats a NUL byte as
 * the end of a string, so the decoder and the checker each handle NUL themselves. Trimming relies
 * on the decoder at both ends and stops at malformed bytes, so they are kept.
 */
#include "base/utf8.h"

#include <glib.h>

namespace zephlora {

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

std::optional<DecodedCodePoint> decode_utf8(std::string_view text, std::size_t position) {
  if (position >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[position]);
  if (lead < 0x80) return DecodedCodePoint{lead, 1};  // NUL too, which GLib refuses as the end of a string
  const gunichar code_point =
      g_utf8_get_char_validated(text.data() + position, static_cast<gssize>(text.size() - position));
  // GLib gives -1 for a malformed sequence and -2 for one cut short by the end of the text.
  if (code_point == static_cast<gunichar>(-1) || code_point == static_cast<gunichar>(-2)) return std::nullopt;
  return DecodedCodePoint{code_point, static_cast<std::size_t>(g_utf8_skip[lead])};
}

// The range is not checked, so callers pass a real code point. U+20AC takes the three-byte branch:
// 0xE0 | 2, 0x80 | 2, 0x80 | 0x2C, giving E2 82 AC.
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
  // GLib takes a NUL byte for the end of the text; each piece between NUL bytes is checked on its own.
  while (true) {
    const gchar* end = nullptr;
    if (g_utf8_validate_len(text.data(), text.size(), &end)) return true;
    if (*end != '\0') return false;
    // For "a\0b" the first check stops at index 1; dropping two bytes leaves "b" for the next
    // round.
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  }
}

bool is_unicode_white_space(char32_t code_point) {
  return (code_point >= 0x09 && code_point <= 0x0D) || code_point == 0x20 || code_point == 0x85 || code_point == 0xA0 ||
         code_point == 0x1680 || (code_point >= 0x2000 && code_point <= 0x200A) || code_point == 0x2028 ||
         code_point == 0x2029 || code_point == 0x202F || code_point == 0x205F || code_point == 0x3000;
}

std::string_view trim_unicode_white_space(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    auto decoded = decode_utf8(text, begin);
    if (!decoded || !is_unicode_white_space(decoded->code_point)) break;
    begin += decoded->length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Walks back to the lead byte of the last character; with U+3000 (E3 80 80) at the end, that
    // is three bytes before `end`.
    std::size_t start = end - 1;
    while (start > begin && is_continuation(static_cast<unsigned char>(text[start]))) --start;
    auto decoded = decode_utf8(text, start);
    // The length test stops at stray continuation bytes after a full character: in E3 80 80 80 the
    // decoded length 3 leaves one byte over.
    if (!decoded || start + decoded->length != end || !is_unicode_white_space(decoded->code_point)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::string_view strip_leading_byte_order_marks(std::string_view text) {
  while (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  return text;
}

}  // namespace zephlora
