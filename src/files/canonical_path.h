#pragma once
// Paths as the file system resolves them.
#include <filesystem>

#include "base/result.h"

namespace zephlora {

/// A path with a NUL byte cannot reach the file system whole (it would name a shorter path), so it is
/// refused as an invalid argument.
bool has_nul_byte(const std::filesystem::path& path);

/// The absolute path with every link followed and every . and .. resolved; the I/O error's text when
/// the path does not exist or cannot be resolved.
Result<std::filesystem::path> canonical_path(const std::filesystem::path& path);

/// True when `path` is `prefix` or lies below it, compared component by component.
bool starts_with_components(const std::filesystem::path& path, const std::filesystem::path& prefix);

}  // namespace zephlora
