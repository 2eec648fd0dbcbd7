#pragma once
// Path texts as UTF-8: file names on Linux are bytes, and a file of ours that holds a path holds text.
#include <string>
#include <string_view>

namespace zephlora {

/// The text with every ill-formed sequence replaced by U+FFFD (one per maximal ill-formed part), where
/// GLib's validation says what is well formed.
std::string utf8_lossy(std::string_view text);

}  // namespace zephlora
