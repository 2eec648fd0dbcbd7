#pragma once
// The web view's settings for the shell tests: the bridge extension as built, the profile in a folder of
// the test's own.
#include <filesystem>
#include <string>

#include "shell/web_context.h"

namespace zephlora::shell::testing {

inline WebContextOptions test_web_context(const std::filesystem::path& profile_root, std::string security_policy) {
  WebContextOptions web;
  web.extension_dir = ZEPHLORA_EXTENSION_DIR;
  web.website_data_dir = profile_root / "webview-data";
  web.cache_dir = profile_root / "webview-cache";
  web.security_policy = std::move(security_policy);
  return web;
}

}  // namespace zephlora::shell::testing
