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
/// after another and makes the entry only if no entry has that name. A name that exists (`take` fails
/// with EEXIST) is drawn again, up to `temporary_name_tries` times. Returns the path taken; else the
/// failure of `take` at the name tried, or "too many temporary files exist at path <folder>" when every
/// name drawn was taken.
using TakeName = std::function<Status(const std::filesystem::path& candidate)>;
Result<std::filesystem::path> take_temporary_name(const std::filesystem::path& folder, std::string_view suffix,
                                                  const TakeName& take);

}  // namespace zephlora
