#pragma once
// The names of the program's temporaries, and taking one that no entry has yet.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zephlora {

/// How many names to try before giving up when every one drawn is taken.
inline constexpr int temporary_name_tries = 65536;

/// ".tmp" and six characters drawn uniformly from the 62 ASCII letters and digits. Each thread keeps
/// its own generator, seeded from the system's random source when it first draws.
std::string temporary_name();

/// True for the names `temporary_name` draws: ".tmp" and exactly six ASCII letters or digits.
bool is_temporary_name(std::string_view name);

/// Makes an entry of `folder` under a fresh temporary name followed by `suffix`: `take` is offered one name
/// after another and makes the entry only if no entry has that name, returning false with errno set
/// otherwise. A name that exists (EEXIST) is drawn again, up to `temporary_name_tries` times. Returns the
/// path taken; else the text `error_text` gives for the error at the name tried, or "too many temporary
/// files exist at path <folder>" when every name drawn was taken.
using TakeName = std::function<bool(const std::filesystem::path& candidate)>;
using ErrorAtPathText = std::string (*)(int error_number, const std::filesystem::path& path);
Result<std::filesystem::path> take_temporary_name(const std::filesystem::path& folder, std::string_view suffix,
                                                  const TakeName& take, ErrorAtPathText error_text);

}  // namespace zephlora
