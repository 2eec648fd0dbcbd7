#include "base/utf8_lossy.h"

#include <glib.h>

#include <algorithm>
#include <cstddef>

namespace zephlora {
namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

/// How many bytes of the ill-formed sequence at the start of `text` one U+FFFD stands for: the longest
/// start that some character begins with (Unicode's maximal subpart), at least one byte. A start is
/// checked by completing it with continuation bytes and asking GLib whether that makes a character.
std::size_t ill_formed_part(std::string_view text) {
  const std::size_t full_length = static_cast<std::size_t>(g_utf8_skip[static_cast<unsigned char>(text.front())]);
  if (full_length > 4) return 1;  // no character is longer
  std::size_t part = 1;
  for (std::size_t taken = 2; taken < full_length && taken <= text.size(); ++taken) {
    char completed[4] = {'\x80', '\x80', '\x80', '\x80'};
    std::copy_n(text.begin(), taken, completed);
    const gunichar code_point = g_utf8_get_char_validated(completed, static_cast<gssize>(full_length));
    if (code_point == static_cast<gunichar>(-1) || code_point == static_cast<gunichar>(-2)) break;
    part = taken;
  }
  return part;
}

}  // namespace

std::string utf8_lossy(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const gchar* end = nullptr;
    const bool valid = g_utf8_validate_len(text.data(), text.size(), &end);
    const std::size_t well_formed = valid ? text.size() : static_cast<std::size_t>(end - text.data());
    out.append(text.substr(0, well_formed));
    text.remove_prefix(well_formed);
    if (text.empty()) break;
    if (text.front() == '\0') {  // valid UTF-8, though GLib stops there
      out += '\0';
      text.remove_prefix(1);
      continue;
    }
    out += replacement_character;
    text.remove_prefix(ill_formed_part(text));
  }
  return out;
}

}  // namespace zephlora
