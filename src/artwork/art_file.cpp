#include "artwork/art_file.h"

#include "pictures/picture_formats.h"

namespace zephlora {

namespace {

std::string_view last_component(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::size_t extension_dot(std::string_view file_name) {
  if (file_name == "..") return std::string_view::npos;
  std::size_t dot = file_name.rfind('.');
  if (dot == 0) return std::string_view::npos;
  return dot;
}

}  // namespace

std::string_view file_name_extension(std::string_view file_name) {
  std::size_t dot = extension_dot(file_name);
  return dot == std::string_view::npos ? std::string_view{} : file_name.substr(dot + 1);
}

std::string_view file_name_stem(std::string_view file_name) {
  std::size_t dot = extension_dot(file_name);
  return dot == std::string_view::npos ? file_name : file_name.substr(0, dot);
}

bool is_art_file(std::string_view path) {
  return picture_format_of_extension(file_name_extension(last_component(path))) != nullptr;
}

}  // namespace zephlora
