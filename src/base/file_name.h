#pragma once
// The parts of a file name (one component of a path): its extension and its stem.
#include <string_view>

namespace zephlora {

/// The extension of a file name (its last component): the text after the last "." unless that "." is
/// the first character; empty when there is none.
std::string_view file_name_extension(std::string_view file_name);

/// The file name without its extension (the whole name when it has none).
std::string_view file_name_stem(std::string_view file_name);

}  // namespace zephlora
