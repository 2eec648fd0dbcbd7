#pragma once
// The folder a picture's save dialog starts in (the process's working folder is seldom where a player
// keeps pictures).
#include <filesystem>

namespace zephlora {

/// `pictures` (the XDG pictures folder; null or empty when none is configured) when it is a folder, else
/// `home`.
std::filesystem::path save_dialog_folder(const char* pictures, const std::filesystem::path& home);

}  // namespace zephlora
