#pragma once
// The one console line for a picture the installation leaves out: what it is, which archive entry, why.
#include <string>
#include <string_view>

namespace zephlora {

/// The most bytes of an entry's name a line quotes: an archive may name an entry with 64 KiB, and the
/// console gets one readable line per picture left out whatever the archive holds.
inline constexpr std::size_t left_out_name_limit = 160;

/// "<what> at archive entry "<name>" left out: <reason>", the name cut after `left_out_name_limit` bytes
/// (at a character's boundary, marked "...").
std::string left_out_line(std::string_view what, std::string_view entry_name, std::string_view reason);

}  // namespace zephlora
