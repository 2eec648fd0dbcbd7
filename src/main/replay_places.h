#pragma once
// The two places replays are read from: the replay folder (entries directly inside it) and the imports
// folder in the data folder (every depth).
#include <filesystem>
#include <string>

#include "main/result.h"

namespace zephlora {

struct Store;

/// The data folder's imports folder, as the walks and the import name it.
std::filesystem::path imports_folder(const Store& store);

/// A path with a NUL byte cannot reach the file system whole (it would name a shorter path), so it is
/// refused as an invalid argument.
bool has_nul_byte(const std::filesystem::path& path);

/// The absolute path with every link followed and every . and .. resolved; the I/O error's text when
/// the path does not exist or cannot be resolved.
Result<std::filesystem::path> canonical_path(const std::filesystem::path& path);

/// True when `path` is `prefix` or lies below it, compared component by component.
bool starts_with_components(const std::filesystem::path& path, const std::filesystem::path& prefix);

}  // namespace zephlora
