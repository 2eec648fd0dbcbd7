// Binding a command's arguments: the shell hands over the page's JSON text as it came (unparseable text
// becomes a discarded value). Every binder either gives exactly the value under its key, or fails with
// the command surface's text naming that key and command.
#include <cstdint>
#include <string>

#include "commands/arguments.h"
#include "support/fuzz_support.h"

namespace {

using zephlora::fuzzing::require;

// Each of these keys is tried with all seven binders below, whatever type its name suggests, so
// one input exercises both matching and mismatched types.
constexpr std::string_view keys[] = {"uri", "copy", "paths", "path", "images", "value", "name", "percent", "key"};

// Checks only the prefix: for key "uri" and command "ab" the text must start with "invalid args
// `uri` for command `ab`: ", and the reason after it is left open.
bool is_binding_failure(const std::string& text, std::string_view key, const zephlora::Request& request) {
  return text.starts_with("invalid args `" + std::string(key) + "` for command `" + request.command + "`: ");
}

// Null means a byte body, JSON that is not an object, or an absent key. A key holding JSON null
// still gives a pointer, which points into the request and so must not outlive it.
const nlohmann::json* member(const zephlora::Request& request, std::string_view key) {
  const auto* arguments = std::get_if<nlohmann::json>(&request.arguments);
  if (arguments == nullptr || !arguments->is_object()) return nullptr;
  auto found = arguments->find(key);
  return found == arguments->end() ? nullptr : &*found;
}

template <class T, class Check>
void check(const zephlora::Result<T>& bound, std::string_view key, const zephlora::Request& request, Check holds) {
  if (!bound) {
    require(is_binding_failure(bound.error(), key, request), "a binding failure names its key and command");
    return;
  }
  // The member may be null here, so each predicate tests it before dereferencing.
  require(holds(*bound, member(request, key)), "a bound value is the value under its key");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zephlora::fuzzing::InputReader input({data, size});
  // The low four bits give the command's length, 0 to 15, and the top bit picks the body: 0x83
  // means a three-byte command and a byte body.
  const std::uint8_t shape = input.byte();
  zephlora::Request request;
  request.command = std::string(input.take(shape & 0x0F));
  const std::string_view body = input.rest();
  if (shape & 0x80) {
    request.arguments = zephlora::ByteBody{{body.begin(), body.end()}};
  } else {
    // With exceptions off, bad JSON becomes a discarded value, which is no object, so every member
    // lookup gives null.
    request.arguments = nlohmann::json::parse(body, nullptr, false);
  }

  for (std::string_view key : keys) {
    using Json = const nlohmann::json*;
    check(zephlora::bind_string(request, key), key, request,
          [](const std::string& value, Json given) { return given && given->is_string() && *given == value; });
    check(zephlora::bind_optional_string(request, key), key, request,
          [](const std::optional<std::string>& value, Json given) {
            return value ? given && *given == *value : !given || given->is_null();
          });
    check(zephlora::bind_path(request, key), key, request, [](const std::filesystem::path& value, Json given) {
      return given && given->is_string() && given->get<std::string>() == value.native();
    });
    check(zephlora::bind_optional_paths(request, key), key, request,
          [](const std::optional<std::vector<std::filesystem::path>>& value, Json given) {
            // An empty optional is right only for an absent key or JSON null; an empty array must
            // bind as an empty list.
            if (!value) return !given || given->is_null();
            if (!given || !given->is_array() || given->size() != value->size()) return false;
            for (std::size_t at = 0; at < value->size(); ++at) {
              if ((*given)[at] != (*value)[at].native()) return false;
            }
            return true;
          });
    check(zephlora::bind_bool(request, key), key, request,
          [](bool value, Json given) { return given && given->is_boolean() && *given == value; });
    // Comparing with the JSON number catches wrapping: 4294967296 bound as 0 would fail, as would
    // 1.0 bound as 1, because it is not an integer.
    check(zephlora::bind_u32(request, key), key, request,
          [](std::uint32_t value, Json given) { return given && given->is_number_integer() && *given == value; });
    check(zephlora::bind_any(request, key), key, request,
          [](const nlohmann::json& value, Json given) { return given && *given == value; });
  }
  return 0;
}
