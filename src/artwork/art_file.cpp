/*
 * Judges a path by its text alone: the last component's extension is looked up among the picture
 * formats.
 */
#include "artwork/art_file.h"

#include "base/file_name.h"
#include "pictures/picture_formats.h"

namespace zephlora {

namespace {

// Trailing slashes go first, so "a/b.png/" gives "b.png"; "/" alone gives an empty text.
std::string_view last_component(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool is_art_file(std::string_view path) {
  return picture_format_of_extension(file_name_extension(last_component(path))) != nullptr;
}

}  // namespace zephlora
