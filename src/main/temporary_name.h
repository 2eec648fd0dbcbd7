#pragma once
#include <string>
#include <string_view>

namespace zephlora {

/// How many names to try before giving up when every one drawn is taken.
inline constexpr int temporary_name_tries = 65536;

/// ".tmp" and six characters drawn uniformly from the 62 ASCII letters and digits. Each thread keeps
/// its own generator, seeded from the system's random source when it first draws.
std::string temporary_name();

/// True for the names `temporary_name` draws: ".tmp" and exactly six ASCII letters or digits.
bool is_temporary_name(std::string_view name);

}  // namespace zephlora
