#pragma once
#include <string>
#include <string_view>

namespace zephlora {

/// The Unicode lower case of a UTF-8 text; text that is not UTF-8 has only its letters A-Z lowered.
std::string unicode_lower_case(std::string_view text);

}  // namespace zephlora
