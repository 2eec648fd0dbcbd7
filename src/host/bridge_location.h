#pragma once
// Where the bridge extension lies: the web-process module that carries the page's command bridge. The
// program finds it beside its executable in the build tree, else in the installed lib/zephlora/ folder of
// the executable's prefix (<prefix>/bin/zephlora next to <prefix>/lib/zephlora/).
#include <filesystem>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zephlora {

inline constexpr std::string_view bridge_module_name = "zephlora-bridge.so";

/// The folders looked in for `executable`, in order: <its folder>/web-extensions, <prefix>/lib/zephlora.
std::vector<std::filesystem::path> bridge_folder_candidates(const std::filesystem::path& executable);

/// The first candidate folder that holds the module, or a failure that names the module and the folders.
Result<std::filesystem::path> find_bridge_folder(const std::filesystem::path& executable);

}  // namespace zephlora
