/*
 * Resolves paths through the C library, and tests on the text alone whether one path lies below
 * another.
 */
#include "files/canonical_path.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "base/error_text.h"

namespace zephlora {

bool has_nul_byte(const std::filesystem::path& path) { return path.native().find('\0') != std::string::npos; }

Result<std::filesystem::path> canonical_path(const std::filesystem::path& path) {
  if (has_nul_byte(path)) return errno_failure(EINVAL);
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return errno_failure(errno);
  std::filesystem::path canonical(resolved);
  std::free(resolved);
  return canonical;
}

bool starts_with_components(const std::filesystem::path& path, const std::filesystem::path& prefix) {
  // The prefix matches when it runs out first: /a/b covers /a/b/c but not /a/bc, whose last
  // component differs.
  return std::mismatch(path.begin(), path.end(), prefix.begin(), prefix.end()).second == prefix.end();
}

}  // namespace zephlora
