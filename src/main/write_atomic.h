#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "main/result.h"

namespace zephlora {

/// Writes bytes to a path through a temporary file in the same folder, renamed over the path, so the
/// file is never seen half written. On failure nothing is left behind.
Status write_atomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status write_atomic(const std::filesystem::path& path, std::string_view text);

/// True when the file name's extension is "reply", letter case ignored.
bool is_replay_file(const std::filesystem::path& path);

}  // namespace zephlora
