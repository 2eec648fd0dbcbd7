/*
 * Lowers by arithmetic on single bytes, so the bytes of multi-byte UTF-8 characters pass through
 * untouched, and compares in place without building a lowered copy.
 */
#include "base/ascii_case.h"

#include <algorithm>

namespace zephlora {

namespace {

char ascii_lower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

}  // namespace

std::string ascii_lower_case(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), ascii_lower);
  return lowered;
}

bool equals_ignoring_ascii_case(std::string_view text, std::string_view lower) {
  // Only `text` is lowered here, so a capital letter in `lower` never matches.
  return text.size() == lower.size() && std::ranges::equal(text, lower, {}, ascii_lower);
}

bool starts_with_ignoring_ascii_case(std::string_view text, std::string_view lower_prefix) {
  return text.size() >= lower_prefix.size() &&
         equals_ignoring_ascii_case(text.substr(0, lower_prefix.size()), lower_prefix);
}

}  // namespace zephlora
