/*
 * Turns one named entry of a request's JSON arguments into a typed C++ value, or into a failure
 * text that names the key and the command. Each binder fetches a pointer to the entry first,
 * through require when the key must be there or through lookup when it may be absent, then checks
 * the JSON type before converting. Nothing is coerced: a number is not taken for a string, nor a
 * string for a number.
 */
#include "commands/arguments.h"

#include <limits>

#include "base/error_text.h"

namespace zephlora {

namespace {

constexpr std::string_view wanted_string = "a string";
constexpr std::string_view wanted_path = "path string";
constexpr std::string_view wanted_boolean = "a boolean";
constexpr std::string_view wanted_u32 = "u32";
constexpr std::string_view wanted_sequence = "a sequence";

// Common frame of the failures here: the number 5 under `name` for command `link` gives "invalid
// args `name` for command `link`: invalid type: integer `5`, expected a string".
Failure binding_failure(const Request& request, std::string_view key, std::string_view reason) {
  std::string text = "invalid args `";
  text.append(key).append("` for command `").append(request.command).append("`: ").append(reason);
  return Failure{std::move(text)};
}

/// The JSON layer's short description of a value found where another type was wanted.
std::string describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::boolean:
      return "boolean `" + value.dump() + "`";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "integer `" + value.dump() + "`";
    case nlohmann::json::value_t::number_float:
      return "floating point `" + value.dump() + "`";
    case nlohmann::json::value_t::string:
      return "string " + quoted_text(value.get_ref<const std::string&>());
    case nlohmann::json::value_t::array:
      return "sequence";
    case nlohmann::json::value_t::object:
      return "map";
    default:
      return "value";
  }
}

Failure wrong_type(const Request& request, std::string_view key, const nlohmann::json& given, std::string_view wanted) {
  return binding_failure(request, key, "invalid type: " + describe(given) + ", expected " + std::string(wanted));
}

/// The value under `key`, none when the key is absent; a failure for a bytes payload or arguments that
/// are not an object (both reported like a missing key, or as the bytes text).
Result<const nlohmann::json*> lookup(const Request& request, std::string_view key) {
  // Tested before std::get below, which would throw if the variant held a ByteBody. Optional
  // arguments fail here too, since a bytes payload is not the same as an absent key.
  if (std::holds_alternative<ByteBody>(request.arguments)) {
    return binding_failure(request, key,
                           "command " + request.command + " expected a value for key " + std::string(key) +
                               " but the IPC call used a bytes payload");
  }
  const auto& arguments = std::get<nlohmann::json>(request.arguments);
  if (arguments.is_object()) {
    auto found = arguments.find(key);
    // Points into the request's own JSON, so the result must not outlive the request. A null
    // stored under the key still yields a non-null pointer.
    if (found != arguments.end()) return &*found;
  }
  return static_cast<const nlohmann::json*>(nullptr);
}

Result<const nlohmann::json*> require(const Request& request, std::string_view key) {
  auto found = lookup(request, key);
  // Only absence is turned into a failure here; a failed lookup passes through unchanged, and a
  // JSON null counts as present, leaving the binder's type check to refuse it.
  if (found && *found == nullptr) {
    return binding_failure(request, key, "command " + request.command + " missing required key " + std::string(key));
  }
  return found;
}

}  // namespace

Result<std::string> bind_string(const Request& request, std::string_view key) {
  ZEPHLORA_TRY_AS(found, require(request, key));
  const nlohmann::json& value = **found;
  if (!value.is_string()) return wrong_type(request, key, value, wanted_string);
  return value.get<std::string>();
}

Result<std::optional<std::string>> bind_optional_string(const Request& request, std::string_view key) {
  ZEPHLORA_TRY_AS(found, lookup(request, key));
  const nlohmann::json* value = *found;
  // The pointer test comes first because an absent key has no value to ask; absent and null then
  // both mean none.
  if (value == nullptr || value->is_null()) return std::optional<std::string>{};
  if (!value->is_string()) return wrong_type(request, key, *value, wanted_string);
  return std::optional<std::string>{value->get<std::string>()};
}

Result<std::filesystem::path> bind_path(const Request& request, std::string_view key) {
  ZEPHLORA_TRY_AS(found, require(request, key));
  const nlohmann::json& value = **found;
  if (!value.is_string()) return wrong_type(request, key, value, wanted_path);
  return std::filesystem::path(value.get<std::string>());
}

Result<std::optional<std::vector<std::filesystem::path>>> bind_optional_paths(const Request& request,
                                                                              std::string_view key) {
  using Paths = std::optional<std::vector<std::filesystem::path>>;
  ZEPHLORA_TRY_AS(found, lookup(request, key));
  const nlohmann::json* value = *found;
  if (value == nullptr || value->is_null()) return Paths{};
  if (!value->is_array()) return wrong_type(request, key, *value, wanted_sequence);
  std::vector<std::filesystem::path> paths;
  paths.reserve(value->size());
  for (const auto& element : *value) {
    // One element of another type fails the whole list. The text describes that element but names
    // the list's key, not its position.
    if (!element.is_string()) return wrong_type(request, key, element, wanted_path);
    paths.emplace_back(element.get<std::string>());
  }
  // An empty array ends up here as a present, empty list, distinct from the none returned for an
  // absent or null key.
  return Paths{std::move(paths)};
}

Result<bool> bind_bool(const Request& request, std::string_view key) {
  ZEPHLORA_TRY_AS(found, require(request, key));
  const nlohmann::json& value = **found;
  if (!value.is_boolean()) return wrong_type(request, key, value, wanted_boolean);
  return value.get<bool>();
}

Result<std::uint32_t> bind_u32(const Request& request, std::string_view key) {
  ZEPHLORA_TRY_AS(found, require(request, key));
  const nlohmann::json& value = **found;
  constexpr auto maximum = std::numeric_limits<std::uint32_t>::max();
  // The JSON library also answers true to is_number_integer for unsigned values, so they are taken
  // out first and compared in 64 bits, before any narrowing. 4294967295 is accepted; 4294967296
  // falls through to the "invalid value" failure.
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() <= maximum) return static_cast<std::uint32_t>(value.get<std::uint64_t>());
  } else if (value.is_number_integer()) {
    // Signed storage can still hold a fitting number, so the sign decides: 7 passes, while -1 is
    // refused before the cast could make it a huge unsigned value.
    std::int64_t number = value.get<std::int64_t>();
    if (number >= 0 && static_cast<std::uint64_t>(number) <= maximum) return static_cast<std::uint32_t>(number);
  } else {
    // Floating point numbers land here even when whole: 2.0 is a wrong type, not a value out of
    // range.
    return wrong_type(request, key, value, wanted_u32);
  }
  return binding_failure(request, key, "invalid value: " + describe(value) + ", expected " + std::string(wanted_u32));
}

Result<nlohmann::json> bind_any(const Request& request, std::string_view key) {
  ZEPHLORA_TRY_AS(found, require(request, key));
  // Copies the value out of the request with no type check, so a null under the key is a valid
  // result.
  return **found;
}

}  // namespace zephlora
