/*
 * Words the line for a picture left out, shortening an overlong entry name before quoting it.
 */
#include "artwork/left_out_line.h"

#include "base/error_text.h"

namespace zephlora {

namespace {

bool is_continuation_byte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string bounded_name(std::string_view name) {
  if (name.size() <= left_out_name_limit) return quoted_text(name);
  // Steps back to a character's first byte: with a three-byte character at bytes 159 to 161, the
  // cut moves from 160 to 159.
  std::size_t cut = left_out_name_limit;
  while (cut > 0 && is_continuation_byte(name[cut])) --cut;
  return quoted_text(name.substr(0, cut)) + "...";
}

}  // namespace

std::string left_out_line(std::string_view what, std::string_view entry_name, std::string_view reason) {
  return std::string(what) + " at archive entry " + bounded_name(entry_name) + " left out: " + std::string(reason);
}

}  // namespace zephlora
