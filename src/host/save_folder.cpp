/*
 * Prefers the pictures folder if it exists, else returns the home folder without checking it.
 */
#include "host/save_folder.h"

#include <system_error>

namespace zephlora {

std::filesystem::path save_dialog_folder(const char* pictures, const std::filesystem::path& home) {
  std::error_code error;
  if (pictures && *pictures && std::filesystem::is_directory(pictures, error)) return pictures;
  return home;
}

}  // namespace zephlora
