#pragma once
// Small UTF-8 helpers: validation, decoding one code point, and the trims that file readers need. What is
// well formed is GLib's to say (as everywhere in the program); a NUL byte counts as the character U+0000.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zephlora {

struct DecodedCodePoint {
  char32_t code_point;
  std::size_t length;  // bytes taken from the text
};

/// Decodes the code point that starts at byte `position`; none when the bytes there are not UTF-8
/// (overlong forms, surrogates and values above U+10FFFF included).
std::optional<DecodedCodePoint> decode_utf8(std::string_view text, std::size_t position);

void append_utf8(std::string& out, char32_t code_point);

bool is_valid_utf8(std::string_view text);

/// True for the characters with the Unicode White_Space property.
bool is_unicode_white_space(char32_t code_point);

/// Removes Unicode white space from both ends of valid UTF-8 text.
std::string_view trim_unicode_white_space(std::string_view text);

/// Removes every U+FEFF (byte-order mark) from the start of valid UTF-8 text.
std::string_view strip_leading_byte_order_marks(std::string_view text);

}  // namespace zephlora
