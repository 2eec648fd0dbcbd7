#pragma once
#include <string_view>

namespace zephlora {

/// True when the last component of the path has the extension of a picture format the program reads
/// (picture_formats: "jpeg", "jpg" or "png"), letters A-Z compared without case. A component whose only
/// "." is its first character, and "..", have none.
bool is_art_file(std::string_view path);

/// The extension of a file name (its last component): the text after the last "." unless that "." is
/// the first character; empty when there is none.
std::string_view file_name_extension(std::string_view file_name);

/// The file name without its extension (the whole name when it has none).
std::string_view file_name_stem(std::string_view file_name);

}  // namespace zephlora
