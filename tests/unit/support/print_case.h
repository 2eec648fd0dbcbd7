#pragma once
// Text for test-case parameters in test names: printable ASCII as it stands, every other byte (and the
// quotation mark and backslash) as \xHH, so the names are readable and the same on every run.
#include <optional>
#include <ostream>
#include <string_view>

namespace zephlora::testing {

inline void print_quoted_ascii(std::string_view text, std::ostream& out) {
  constexpr char digits[] = "0123456789ABCDEF";
  out << '"';
  for (const unsigned char byte : text) {
    if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
      out << static_cast<char>(byte);
    } else {
      out << "\\x" << digits[byte >> 4] << digits[byte & 0xF];
    }
  }
  out << '"';
}

/// The text as print_quoted_ascii gives it, or "unset" when there is none.
inline void print_quoted_or_unset(const std::optional<const char*>& text, std::ostream& out) {
  if (text) {
    print_quoted_ascii(*text, out);
  } else {
    out << "unset";
  }
}

}  // namespace zephlora::testing
