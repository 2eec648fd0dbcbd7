/*
 * Declares the binders a command body calls to read its arguments one key at a time, each
 * returning the typed value or a failure to pass on as the reply.
 */
#pragma once
// Binding a command's named arguments, with the failure texts the page sees.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "commands/commands.h"

namespace zephlora {

Result<std::string> bind_string(const Request& request, std::string_view key);
// None for an absent key or a JSON null; a value of another type is still a failure.
Result<std::optional<std::string>> bind_optional_string(const Request& request, std::string_view key);
Result<std::filesystem::path> bind_path(const Request& request, std::string_view key);
Result<std::optional<std::vector<std::filesystem::path>>> bind_optional_paths(const Request& request,
                                                                              std::string_view key);
Result<bool> bind_bool(const Request& request, std::string_view key);
Result<std::uint32_t> bind_u32(const Request& request, std::string_view key);
// The key must be present, but its value may be of any JSON type, null included.
Result<nlohmann::json> bind_any(const Request& request, std::string_view key);

}  // namespace zephlora
