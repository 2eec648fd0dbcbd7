/*
 * Turns error codes and arbitrary bytes into printable text. Errno values go through the generic
 * category to their message, and the path variants append the path in quoted form. Quoting decodes
 * one code point at a time and escapes it, so the result holds no raw control characters and is
 * valid UTF-8 whatever the input.
 */
#include "base/error_text.h"

#include <cstdio>
#include <cstring>

#include "base/utf8.h"

namespace zephlora {

std::string error_to_text(const std::error_code& error) { return error.message(); }

std::string errno_to_text(int error_number) {
  return error_to_text(std::error_code(error_number, std::generic_category()));
}

namespace {

void append_escaped(std::string& out, char32_t code_point) {
  switch (code_point) {
    case U'"':
      out += "\\\"";
      return;
    case U'\\':
      out += "\\\\";
      return;
    case U'\n':
      out += "\\n";
      return;
    case U'\r':
      out += "\\r";
      return;
    case U'\t':
      out += "\\t";
      return;
    // decode_utf8 yields NUL as an ordinary code point, so embedded NUL bytes reach this case.
    case U'\0':
      out += "\\0";
      return;
    default:
      break;
  }
  if (code_point < 0x20 || code_point == 0x7F || (code_point >= 0x80 && code_point < 0xA0)) {
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, "\\u{%x}", static_cast<unsigned>(code_point));
    out += escaped;
    return;
  }
  append_utf8(out, code_point);
}

}  // namespace

std::string quoted_text(std::string_view text) {
  std::string out = "\"";
  std::size_t position = 0;
  while (position < text.size()) {
    auto decoded = decode_utf8(text, position);
    if (decoded) {
      append_escaped(out, decoded->code_point);
      position += decoded->length;
    } else {
      // Only this one byte is consumed, so decoding resumes at the next: bytes FF 41 become \xFFA.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X",
                    static_cast<unsigned>(static_cast<unsigned char>(text[position])));
      out += escaped;
      position += 1;
    }
  }
  out += '"';
  return out;
}

std::string quoted_path(const std::filesystem::path& path) { return quoted_text(path.native()); }

std::string errno_at_path_text(int error_number, const std::filesystem::path& path) {
  return errno_to_text(error_number) + " at path " + quoted_path(path);
}

Failure errno_failure(int error_number) { return Failure{errno_to_text(error_number), error_number}; }

Failure errno_failure(int error_number, const std::filesystem::path& path) {
  return Failure{errno_at_path_text(error_number, path), error_number};
}

}  // namespace zephlora
