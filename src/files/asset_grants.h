#pragma once
// The files the page may load through the asset scheme: only those granted one by one at run time.
// Granting reads the disk and happens on worker threads (the art listing); serving looks the grant up on
// the window's thread and opens the file off it. The table is guarded by its own lock, held only to add
// or find one entry.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/unique_fd.h"
#include "files/held_folder.h"

namespace zephlora {

/// A granted file: the path the page names it by, the folder it was granted beneath (held open since it
/// was chosen; a link to the folder itself followed when it was opened) and its place below that folder,
/// without links.
struct GrantedFile {
  std::filesystem::path path;
  std::shared_ptr<const HeldFolder> root;
  std::filesystem::path relative;
};

/// A granted file opened for reading: its descriptor, its length when opened and its Content-Type.
struct OpenedAsset {
  UniqueFd fd;
  std::uint64_t length = 0;
  std::string content_type;
};

class AssetGrants {
 public:
  /// Allows the page to load the file at `relative` below the held folder `root`, named by the root's
  /// path and `relative` joined. The file must be a regular file reached from the root's descriptor
  /// without meeting a link; what is granted is that place below the root, so a picture replaced there (an
  /// editor saving by a rename) is served again, while a link put on the way, before or after, never
  /// leads anything outside the root to be served, nor does the root's path once it names another folder.
  /// Reads the disk; callable from any thread.
  Status grant(const std::shared_ptr<const HeldFolder>& root, const std::filesystem::path& relative);

  /// The grant named by the path part of an asset address (still percent-encoded, one leading "/"
  /// before the granted path), without touching the disk. Refused: bad escapes, encoded separators or
  /// NULs, "." and ".." segments, and every path that was not granted as written.
  Result<GrantedFile> find(std::string_view address_path) const;

 private:
  mutable std::mutex lock_;
  struct Granted {
    std::shared_ptr<const HeldFolder> root;
    std::filesystem::path relative;
  };
  std::map<std::string, Granted> granted_by_path_;
};

/// Opens a granted file for reading from the root's held descriptor, resolved below it as when it was
/// granted: refused when the root's path no longer names the held folder, when a link stands on the way or
/// in its place, or when what is there now is not a regular file (a folder, a FIFO: never waits on one).
/// Reads the disk: never on the window's thread.
Result<OpenedAsset> open_granted_file(const GrantedFile& file);

/// Decodes the path part of an asset address into the file path it names, segment by segment; fails on
/// any of the tricks `find` refuses. Exposed for the page's counterpart, `toAssetUrl`.
Result<std::string> decode_asset_path(std::string_view address_path);

/// The Content-Type of a picture file by its extension (picture_formats), else "application/octet-stream".
std::string asset_content_type(const std::filesystem::path& file);

}  // namespace zephlora
