#pragma once
// What the asset scheme serves for an address, without the web view: the lookup of the grant and the
// open that the scheme runs, then the file's bytes.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "files/asset_grants.h"
#include "files/held_folder.h"

namespace zephlora::testing {

/// The granted file's bytes for the path part of an asset address, or the refusal.
inline Result<std::string> serve_asset(const AssetGrants& grants, std::string_view address_path) {
  auto granted = grants.find(address_path);
  if (!granted.ok()) return granted.failure();
  auto opened = open_granted_file(*granted);
  if (!opened.ok()) return opened.failure();
  std::string bytes(opened->length, '\0');
  if (::pread(opened->fd.get(), bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
    return Failure{"short read"};
  return bytes;
}

/// The folder at `path` held open, as the listing holds its roots; none when it cannot be opened.
inline std::shared_ptr<const HeldFolder> held(const std::filesystem::path& path) {
  auto opened = HeldFolder::open(path);
  return opened.ok() ? std::move(opened).value() : nullptr;
}

}  // namespace zephlora::testing
