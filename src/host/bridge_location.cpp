/*
 * Derives the folders that may hold the bridge module from the executable's path and picks the
 * first that has it as a regular file.
 */
#include "host/bridge_location.h"

#include <system_error>

namespace zephlora {

std::vector<std::filesystem::path> bridge_folder_candidates(const std::filesystem::path& executable) {
  const auto folder = executable.parent_path();
  // For /usr/bin/zephlora these are /usr/bin/web-extensions and /usr/lib/zephlora.
  return {folder / "web-extensions", (folder.parent_path() / "lib" / "zephlora").lexically_normal()};
}

Result<std::filesystem::path> find_bridge_folder(const std::filesystem::path& executable) {
  const auto candidates = bridge_folder_candidates(executable);
  for (const auto& folder : candidates) {
    std::error_code error;
    // With the error code a folder that is missing or unreadable counts as a miss instead of
    // throwing.
    if (std::filesystem::is_regular_file(folder / bridge_module_name, error)) return folder;
  }
  std::string text = "The bridge extension " + std::string(bridge_module_name) + " is missing; looked in";
  for (std::size_t i = 0; i < candidates.size(); ++i) text += (i == 0 ? " " : " and ") + candidates[i].string();
  return Failure{text};
}

}  // namespace zephlora
