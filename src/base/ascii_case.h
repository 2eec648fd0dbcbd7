#pragma once
// Letter case of the ASCII letters A-Z only, the same in every locale.
#include <string>
#include <string_view>

namespace zephlora {

/// The text with A-Z lowered; every other byte stays as it is.
std::string ascii_lower_case(std::string_view text);

/// Whether the text equals `lower` (written in lower case) when A-Z are lowered.
bool equals_ignoring_ascii_case(std::string_view text, std::string_view lower);

/// Whether the text starts with `lower_prefix` (written in lower case) when A-Z are lowered.
bool starts_with_ignoring_ascii_case(std::string_view text, std::string_view lower_prefix);

}  // namespace zephlora
