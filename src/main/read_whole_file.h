#pragma once
#include <filesystem>
#include <string>

#include "main/result.h"

namespace zephlora {

/// The whole content of a file, or the text of the error that stopped it being opened or read
/// (reading a folder fails, for example).
Result<std::string> read_whole_file(const std::filesystem::path& path);

}  // namespace zephlora
