#include "replays/replay_file.h"

#include <optional>
#include <string_view>

#include "base/ascii_case.h"

namespace zephlora {

namespace {

/// The last component of a path, as a path library that skips "." components names it; none for a
/// path that ends in ".." or has no last component.
std::optional<std::string_view> file_name_of(std::string_view path) {
  while (true) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    if (path.empty() || path == "/") return std::nullopt;
    const std::size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (last == "..") return std::nullopt;
    if (last != ".") return last;
    if (slash == std::string_view::npos) return std::nullopt;  // "." alone
    path = path.substr(0, slash + 1);
    if (path == "/") return std::nullopt;
  }
}

}  // namespace

bool is_replay_file(const std::filesystem::path& path) {
  auto name = file_name_of(path.native());
  if (!name) return false;
  const std::size_t dot = name->rfind('.');
  if (dot == std::string_view::npos || dot == 0) return false;
  // Five ASCII letters are valid UTF-8 by themselves; any other extension is not "reply".
  return equals_ignoring_ascii_case(name->substr(dot + 1), "reply");
}

}  // namespace zephlora
