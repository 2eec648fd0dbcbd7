#include "artwork/art_file.h"

#include <algorithm>
#include <array>

#include "base/ascii_case.h"
#include "base/file_name.h"

namespace zephlora {

namespace {

std::string_view last_component(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool is_art_file(std::string_view path) {
  static constexpr std::array<std::string_view, 3> art_extensions = {"jpeg", "jpg", "png"};
  std::string_view extension = file_name_extension(last_component(path));
  return std::ranges::any_of(art_extensions,
                             [&](std::string_view known) { return equals_ignoring_ascii_case(extension, known); });
}

}  // namespace zephlora
