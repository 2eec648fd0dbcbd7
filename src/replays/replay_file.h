#pragma once
// The replay-file test: what makes a file a replay is its name alone.
#include <filesystem>

namespace zephlora {

/// True when the file name's extension is "reply", letter case ignored; the file need not exist, and a
/// folder of that name passes too (callers check that the entry is a regular file).
bool is_replay_file(const std::filesystem::path& path);

}  // namespace zephlora
