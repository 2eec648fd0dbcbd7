#pragma once
// The web context of the window: our two schemes, our web-process extension, and a persistent profile so
// the page's local storage survives restarts.
#include <webkit2/webkit2.h>

#include <filesystem>
#include <string>

#include "base/result.h"
#include "files/asset_grants.h"

namespace zephlora::shell {

struct WebContextOptions {
  std::filesystem::path extension_dir;     // holds our bridge module
  std::filesystem::path website_data_dir;  // the web view's profile (local storage, ...)
  std::filesystem::path cache_dir;
  std::string security_policy;
};

/// The profile folders under our own XDG data and cache folders (named by the application id; the data
/// folder of the journal is left alone), and the bridge extension's folder where the program was built or
/// installed; fails when the extension is in neither place.
Result<WebContextOptions> default_web_context_options(const std::string& security_policy);

/// A new context (owned by the caller); `grants` must outlive it.
WebKitWebContext* make_web_context(const WebContextOptions& options, const AssetGrants& grants);

}  // namespace zephlora::shell
