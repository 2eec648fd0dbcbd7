#pragma once
#include <string_view>

namespace zephlora {

/// True when the last component of the path has the extension of a picture format the program reads
/// (picture_formats: "jpeg", "jpg" or "png"), letters A-Z compared without case. A component whose only
/// "." is its first character, and "..", have none.
bool is_art_file(std::string_view path);

}  // namespace zephlora
