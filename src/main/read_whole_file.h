#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace zephlora {

/// The whole content of a file; none when it cannot be opened or read.
std::optional<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace zephlora
