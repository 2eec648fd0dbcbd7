#include "files/asset_grants.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "base/ascii_case.h"
#include "files/canonical_path.h"

namespace zephlora {
namespace {

const Failure refused{"Not a granted file"};

std::optional<int> hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

/// One path segment with its percent escapes decoded; none when an escape is malformed or the segment
/// would smuggle in a separator or a NUL.
std::optional<std::string> decode_segment(std::string_view segment) {
  std::string decoded;
  for (std::size_t i = 0; i < segment.size(); ++i) {
    char c = segment[i];
    if (c == '%') {
      if (i + 2 >= segment.size()) return std::nullopt;
      auto high = hex_value(segment[i + 1]);
      auto low = hex_value(segment[i + 2]);
      if (!high || !low) return std::nullopt;
      c = static_cast<char>(*high * 16 + *low);
      i += 2;
    }
    if (c == '/' || c == '\0') return std::nullopt;
    decoded.push_back(c);
  }
  if (decoded == "." || decoded == "..") return std::nullopt;
  return decoded;
}

/// Opens a file for reading without following a link in its own place, and without waiting: a FIFO
/// opens at once and is refused by the caller's check of the file type.
UniqueFd open_without_following(const std::filesystem::path& file) {
  return UniqueFd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

/// The canonical path of the regular file opened by the name `file`: its folder resolved, then its own
/// name, which must still name the opened file (not a link or another file swapped in since).
Result<std::filesystem::path> canonical_path_of_opened(const std::filesystem::path& file, const FileIdentity& opened) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  auto canonical_folder = canonical_path(folder);
  if (!canonical_folder.ok()) return canonical_folder.failure();
  std::filesystem::path canonical = *canonical_folder / file.filename();
  struct stat info {};
  if (::lstat(canonical.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || identity_of(info) != opened) return refused;
  return canonical;
}

}  // namespace

Result<std::string> decode_asset_path(std::string_view address_path) {
  if (address_path.empty() || address_path.front() != '/') return refused;
  address_path.remove_prefix(1);
  std::string path;
  std::size_t start = 0;
  for (bool first = true;; first = false) {
    std::size_t end = address_path.find('/', start);
    std::string_view segment = address_path.substr(start, end == std::string_view::npos ? end : end - start);
    auto decoded = decode_segment(segment);
    if (!decoded) return refused;
    // Only an absolute path's leading separator makes an empty segment.
    if (decoded->empty() && !first) return refused;
    if (!first) path.push_back('/');
    path += *decoded;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (path.empty()) return refused;
  return path;
}

Status AssetGrants::grant(const std::filesystem::path& file) {
  // The file checked is the file granted: opened once, its type and identity taken from the descriptor.
  UniqueFd fd = open_without_following(file);
  struct stat info {};
  if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return refused;
  const FileIdentity identity = identity_of(info);
  auto canonical = canonical_path_of_opened(file, identity);
  if (!canonical.ok()) return canonical.failure();
  std::lock_guard guard(lock_);
  granted_by_path_[file.string()] = Granted{std::move(canonical).value(), identity};
  return success();
}

Result<GrantedFile> AssetGrants::find(std::string_view address_path) const {
  auto path = decode_asset_path(address_path);
  if (!path.ok()) return path.failure();
  std::lock_guard guard(lock_);
  auto found = granted_by_path_.find(*path);
  if (found == granted_by_path_.end()) return refused;
  return GrantedFile{found->first, found->second.canonical, found->second.identity};
}

Result<OpenedAsset> open_granted_file(const GrantedFile& file) {
  auto now = canonical_path(file.path);
  if (!now.ok() || *now != file.canonical) return refused;
  // Only the file that was granted is served, whatever has been put in its place since.
  UniqueFd fd = open_without_following(file.canonical);
  struct stat info {};
  if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || identity_of(info) != file.identity)
    return refused;
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return refused;
  return OpenedAsset{std::move(fd), static_cast<std::uint64_t>(info.st_size), asset_content_type(file.canonical)};
}

std::string asset_content_type(const std::filesystem::path& file) {
  const std::string extension = ascii_lower_case(file.extension().native());
  if (extension == ".png") return "image/png";
  if (extension == ".jpg" || extension == ".jpeg") return "image/jpeg";
  return "application/octet-stream";
}

}  // namespace zephlora
