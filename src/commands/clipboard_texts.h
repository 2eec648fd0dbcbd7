#pragma once
// The failure texts of the clipboard's picture writing and reading.
#include <string_view>

namespace zephlora::clipboard_texts {

inline constexpr std::string_view not_convertible =
    "The image or the text that was about the be transferred to/from the clipboard could not be converted to the "
    "appropriate format.";
inline constexpr std::string_view empty =
    "The clipboard contents were not available in the requested format or the clipboard is empty.";

}  // namespace zephlora::clipboard_texts
