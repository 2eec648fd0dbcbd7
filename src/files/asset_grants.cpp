#include "files/asset_grants.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>

#include "files/open_beneath.h"
#include "pictures/picture_formats.h"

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

/// Opens the file at `relative` below the held folder `root` for reading, without leaving the folder and
/// without waiting: a FIFO opens at once and is refused by the type check. Only a regular file is
/// returned, with its length. Nothing is opened once the root's path names another folder.
Result<OpenedAsset> open_below(const HeldFolder& root, const std::filesystem::path& relative) {
  if (!root.still_named()) return refused;
  auto fd = open_beneath(root.descriptor(), relative, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat info {};
  if (!fd.ok() || ::fstat(fd->get(), &info) != 0 || !S_ISREG(info.st_mode)) return refused;
  return OpenedAsset{std::move(fd).value(), static_cast<std::uint64_t>(info.st_size), asset_content_type(relative)};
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

Status AssetGrants::grant(const std::shared_ptr<const HeldFolder>& root, const std::filesystem::path& relative) {
  if (!root) return refused;
  ZEPHLORA_TRY(open_below(*root, relative));
  std::lock_guard guard(lock_);
  granted_by_path_[(root->path() / relative).string()] = Granted{root, relative};
  return success();
}

Result<GrantedFile> AssetGrants::find(std::string_view address_path) const {
  ZEPHLORA_TRY_AS(path, decode_asset_path(address_path));
  std::lock_guard guard(lock_);
  auto found = granted_by_path_.find(*path);
  if (found == granted_by_path_.end()) return refused;
  return GrantedFile{found->first, found->second.root, found->second.relative};
}

Result<OpenedAsset> open_granted_file(const GrantedFile& file) {
  ZEPHLORA_TRY_AS(opened, open_below(*file.root, file.relative));
  const int flags = ::fcntl(opened->fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(opened->fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return refused;
  return opened;
}

std::string asset_content_type(const std::filesystem::path& file) {
  const std::filesystem::path suffix = file.extension();
  std::string_view extension = suffix.native();
  if (!extension.empty()) extension.remove_prefix(1);  // the "."
  const PictureFormat* format = picture_format_of_extension(extension);
  return format != nullptr ? std::string(format->content_type) : "application/octet-stream";
}

}  // namespace zephlora
