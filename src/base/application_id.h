#pragma once
// The program's identifier from its built-in configuration: the single-instance facility and the
// credential store key on it.
#include <string_view>

namespace zephlora {

inline constexpr std::string_view application_id = "org.kestrava.tracker";

}  // namespace zephlora
