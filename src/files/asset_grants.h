#pragma once
// The files the page may load through the asset scheme: only those granted one by one at run time.
// Granting reads the disk and happens on worker threads (the art listing); serving looks the grant up on
// the window's thread and opens the file off it. The table is guarded by its own lock, held only to add
// or find one entry.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "base/result.h"
#include "base/unique_fd.h"
#include "files/file_identity.h"

namespace zephlora {

/// A granted file: the path the page names it by, and the canonical path and identity of the file that
/// was opened when it was granted.
struct GrantedFile {
  std::filesystem::path path;
  std::filesystem::path canonical;
  FileIdentity identity;
};

/// A granted file opened for reading: its descriptor, its length when opened and its Content-Type.
struct OpenedAsset {
  UniqueFd fd;
  std::uint64_t length = 0;
  std::string content_type;
};

class AssetGrants {
 public:
  /// Allows the page to load one file. The file is opened without following a link in its own place and
  /// must be a regular file; what is granted is that opened file (its identity, and its canonical path
  /// checked to name it), so neither a link nor another file put in its place, before or after, is served.
  /// Reads the disk; callable from any thread.
  Status grant(const std::filesystem::path& file);

  /// The grant named by the path part of an asset address (still percent-encoded, one leading "/"
  /// before the granted path), without touching the disk. Refused: bad escapes, encoded separators or
  /// NULs, "." and ".." segments, and every path that was not granted as written.
  Result<GrantedFile> find(std::string_view address_path) const;

 private:
  mutable std::mutex lock_;
  struct Granted {
    std::filesystem::path canonical;
    FileIdentity identity;
  };
  std::map<std::string, Granted> granted_by_path_;
};

/// Opens a granted file for reading, refusing it when its canonical path has changed since the grant
/// (a link put in its way) or when what it opens is not the granted file (another file, a link or a
/// FIFO put in its place); never waits on a FIFO. Reads the disk: never on the window's thread.
Result<OpenedAsset> open_granted_file(const GrantedFile& file);

/// Decodes the path part of an asset address into the file path it names, segment by segment; fails on
/// any of the tricks `find` refuses. Exposed for the page's counterpart, `toAssetUrl`.
Result<std::string> decode_asset_path(std::string_view address_path);

/// The Content-Type of a file by its extension (png, jpg/jpeg), else "application/octet-stream".
std::string asset_content_type(const std::filesystem::path& file);

}  // namespace zephlora
