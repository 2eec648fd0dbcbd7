#pragma once
// Turning errors into the one plain text that reaches the page or standard error.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "base/result.h"

namespace zephlora {

/// The display text of a system error, e.g. "No such file or directory".
std::string error_to_text(const std::error_code& error);

/// The display text of an errno value.
std::string errno_to_text(int error_number);

/// An errno value's display text naming the path it concerns: `<text> at path "<path>"`.
std::string errno_at_path_text(int error_number, const std::filesystem::path& path);

/// The failure of a system call: errno_to_text, or errno_at_path_text with a path, carrying the value.
Failure errno_failure(int error_number);
Failure errno_failure(int error_number, const std::filesystem::path& path);

/// A text in double quotation marks with quotation marks and backslashes preceded by a backslash and
/// control characters escaped (\n, \r, \t, \0, else \u{..}); bytes that are not UTF-8 become \x...
std::string quoted_text(std::string_view text);

/// A path written as quoted_text of its native form, as failure texts name paths.
std::string quoted_path(const std::filesystem::path& path);

}  // namespace zephlora
