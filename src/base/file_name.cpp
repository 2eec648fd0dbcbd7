/*
 * Splits a file name at one dot, which both functions find through the same helper, so stem and
 * extension always agree.
 */
#include "base/file_name.h"

namespace zephlora {

namespace {

std::size_t extension_dot(std::string_view file_name) {
  if (file_name == "..") return std::string_view::npos;
  std::size_t dot = file_name.rfind('.');
  // ".profile" has no extension, while "a.tar.gz" splits at the last dot into "a.tar" and "gz".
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

}  // namespace zephlora
