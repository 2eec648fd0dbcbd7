#pragma once
// The files the page may load through the asset scheme: only those granted one by one at run time.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "main/result.h"

namespace zephlora {

class AssetGrants {
 public:
  /// Allows the page to load one file. The file must exist and be a regular file that is not itself a
  /// symbolic link; its canonical path at this moment is kept, so a link put in its way later is refused.
  Status grant(const std::filesystem::path& file);

  /// The canonical path to open for the path part of an asset address (still percent-encoded, one
  /// leading "/" before the granted path). Everything that does not name a granted file the way it was
  /// granted is refused: bad escapes, encoded separators or NULs, "." and ".." segments, and a granted
  /// path whose canonical form has changed since the grant.
  Result<std::filesystem::path> resolve(std::string_view address_path) const;

 private:
  mutable std::mutex lock_;
  std::map<std::string, std::filesystem::path> canonical_by_path_;
};

/// Decodes the path part of an asset address into the file path it names, segment by segment; fails on
/// any of the tricks `resolve` refuses. Exposed for the page's counterpart, `toAssetUrl`.
Result<std::string> decode_asset_path(std::string_view address_path);

/// The Content-Type of a file by its extension (png, jpg/jpeg), else "application/octet-stream".
std::string asset_content_type(const std::filesystem::path& file);

}  // namespace zephlora
