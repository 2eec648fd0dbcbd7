/*
 * Binds single keys of a request's arguments and compares the exact failure text or the bound
 * value. A table case goes from JSON text through json_request into a Request; bind_failure then
 * picks the binding function by Binder and reduces its result to a string, where empty means
 * success. The table therefore shows which inputs bind but not what they bind to, which the last
 * test compares. Byte payloads have a test of their own, because json_request can only build JSON
 * arguments.
 */
#include "commands/arguments.h"

#include <gtest/gtest.h>

#include "support/print_case.h"

namespace zephlora {
namespace {

// The arguments are parsed here, so malformed JSON in a case throws from the parser before any
// binding is tried. The text may be any JSON value, not just an object: the table also passes an
// array and null.
Request json_request(std::string command, const char* arguments) {
  return Request{std::move(command), nlohmann::json::parse(arguments)};
}

// Stands for a binding function in the table. The functions return different result types, so a
// plain function pointer could not hold them all.
enum class Binder { String, OptionalString, Path, OptionalPaths, Bool, U32, Any };

/// Binds one key and gives the failure text, or "" when the binding succeeded.
std::string bind_failure(Binder binder, const Request& request, std::string_view key) {
  // Generic because each binding function has its own result type; only ok() and error() are used,
  // so the bound value is dropped here.
  auto text = [](const auto& result) { return result.ok() ? std::string() : result.error(); };
  switch (binder) {
    case Binder::String:
      return text(bind_string(request, key));
    case Binder::OptionalString:
      return text(bind_optional_string(request, key));
    case Binder::Path:
      return text(bind_path(request, key));
    case Binder::OptionalPaths:
      return text(bind_optional_paths(request, key));
    case Binder::Bool:
      return text(bind_bool(request, key));
    case Binder::U32:
      return text(bind_u32(request, key));
    case Binder::Any:
      return text(bind_any(request, key));
  }
  // Every Binder value returns inside the switch; this line gives the function a result on the
  // remaining path, and its text would match no expected failure.
  return "unreachable";
}

// One row of the table. All text members are pointers to string literals, so copying a case into
// the parameter generator leaves them valid.
struct BindingCase {
  const char* command;
  const char* key;
  Binder binder;
  const char* arguments;
  const char* failure;  // "" for success
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BindingCase. Without it a parameter would be printed as raw bytes, mostly pointer values.
void PrintTo(const BindingCase& c, std::ostream* out) {
  *out << c.command << ' ' << c.key << ' ';
  testing::print_quoted_ascii(c.arguments, *out);
  *out << (*c.failure == '\0' ? " binds" : " fails");
}

// Instances run under the suite name Texts/BindingFailure. That keeps them apart from the plain
// tests further down that use the name BindingFailure without this fixture, which GoogleTest would
// otherwise refuse to mix in one suite.
class BindingFailure : public ::testing::TestWithParam<BindingCase> {};

TEST_P(BindingFailure, GivesTheExactText) {
  const BindingCase& c = GetParam();
  // The left side is a std::string, so the comparison is by content although c.failure is a
  // pointer.
  EXPECT_EQ(bind_failure(c.binder, json_request(c.command, c.arguments), c.key), c.failure) << c.arguments;
}

// Arguments that are no object, such as an array or null, count as lacking the key. An explicit
// null is a type error for a required string, counts as absent for the optional kinds and is a
// value for Any. For U32 the kind of number decides the wording: -1 and 4294967296 are integers
// out of range and give "invalid value", 1.5 gives "invalid type", and 0 and 4294967295 are the
// limits that still bind.
INSTANTIATE_TEST_SUITE_P(
    Texts, BindingFailure,
    ::testing::Values(
        BindingCase{"link", "name", Binder::String, "{}",
                    "invalid args `name` for command `link`: command link missing required key name"},
        BindingCase{"link", "name", Binder::String, "[\"website\"]",
                    "invalid args `name` for command `link`: command link missing required key name"},
        BindingCase{"link", "name", Binder::String, "null",
                    "invalid args `name` for command `link`: command link missing required key name"},
        BindingCase{"link", "name", Binder::String, "{\"name\":5}",
                    "invalid args `name` for command `link`: invalid type: integer `5`, expected a string"},
        BindingCase{"link", "name", Binder::String, "{\"name\":null}",
                    "invalid args `name` for command `link`: invalid type: null, expected a string"},
        BindingCase{"link", "name", Binder::String, "{\"name\":[1]}",
                    "invalid args `name` for command `link`: invalid type: sequence, expected a string"},
        BindingCase{"link", "name", Binder::String, "{\"name\":{}}",
                    "invalid args `name` for command `link`: invalid type: map, expected a string"},
        BindingCase{"link", "name", Binder::String, "{\"name\":\"website\"}", ""},
        BindingCase{
            "read_replay", "path", Binder::Path, "{\"path\":true}",
            "invalid args `path` for command `read_replay`: invalid type: boolean `true`, expected path string"},
        BindingCase{"read_replay", "path", Binder::Path, "{\"path\":\"/x.reply\"}", ""},
        BindingCase{
            "choose_folder", "images", Binder::Bool, "{\"images\":\"yes\"}",
            "invalid args `images` for command `choose_folder`: invalid type: string \"yes\", expected a boolean"},
        BindingCase{"export_image", "copy", Binder::Bool, "{\"copy\":0}",
                    "invalid args `copy` for command `export_image`: invalid type: integer `0`, expected a boolean"},
        BindingCase{"zoom", "value", Binder::U32, "{\"value\":-1}",
                    "invalid args `value` for command `zoom`: invalid value: integer `-1`, expected u32"},
        BindingCase{"zoom", "value", Binder::U32, "{\"value\":4294967296}",
                    "invalid args `value` for command `zoom`: invalid value: integer `4294967296`, expected u32"},
        BindingCase{"zoom", "value", Binder::U32, "{\"value\":1.5}",
                    "invalid args `value` for command `zoom`: invalid type: floating point `1.5`, expected u32"},
        BindingCase{"zoom", "value", Binder::U32, "{\"value\":\"80\"}",
                    "invalid args `value` for command `zoom`: invalid type: string \"80\", expected u32"},
        BindingCase{"zoom", "value", Binder::U32, "{\"value\":80}", ""},
        BindingCase{"zoom", "value", Binder::U32, "{\"value\":4294967295}", ""},
        BindingCase{"zoom", "value", Binder::U32, "{\"value\":0}", ""},
        BindingCase{
            "import_files", "paths", Binder::OptionalPaths, "{\"paths\":\"/a.reply\"}",
            "invalid args `paths` for command `import_files`: invalid type: string \"/a.reply\", expected a sequence"},
        BindingCase{"import_files", "paths", Binder::OptionalPaths, "{\"paths\":[\"/a.reply\",7]}",
                    "invalid args `paths` for command `import_files`: invalid type: integer `7`, expected path string"},
        BindingCase{"import_files", "paths", Binder::OptionalPaths, "{\"paths\":null}", ""},
        BindingCase{"import_files", "paths", Binder::OptionalPaths, "{}", ""},
        BindingCase{
            "sharing_key", "newKey", Binder::OptionalString, "{\"newKey\":false}",
            "invalid args `newKey` for command `sharing_key`: invalid type: boolean `false`, expected a string"},
        BindingCase{"sharing_key", "newKey", Binder::OptionalString, "{\"newKey\":null}", ""},
        BindingCase{"sharing_key", "newKey", Binder::OptionalString, "{}", ""},
        BindingCase{"configure", "value", Binder::Any, "{}",
                    "invalid args `value` for command `configure`: command configure missing required key value"},
        BindingCase{"configure", "value", Binder::Any, "{\"value\":null}", ""},
        BindingCase{"link", "name", Binder::String, "{\"name\":\"a\\\"b\\\\c\\n\"}", ""},
        BindingCase{"export_image", "uri", Binder::String, "{\"uri\":\"tab\\there\\u0001\"}", ""}));

TEST(BindingFailure, StringValuesAreQuotedWithEscapes) {
  auto bound = bind_bool(json_request("export_image", "{\"copy\":\"a\\\"b\\\\c\\n\\u0001\"}"), "copy");
  ASSERT_FALSE(bound.ok());
  EXPECT_EQ(bound.error(),
            "invalid args `copy` for command `export_image`: invalid type: string \"a\\\"b\\\\c\\n\\u{1}\", "
            "expected a boolean");
}

// The optional kinds fail here as well: a byte payload has no keys at all, and that is not treated
// as a key left out, which would bind.
TEST(BindingFailure, BytesPayloadIsRefusedForEveryKind) {
  const Request request{"link", ByteBody{{1, 2, 3}}};
  const std::string expected =
      "invalid args `name` for command `link`: command link expected a value for key name but the IPC call used "
      "a bytes payload";
  EXPECT_EQ(bind_failure(Binder::String, request, "name"), expected);
  EXPECT_EQ(bind_failure(Binder::OptionalString, request, "name"), expected);
  EXPECT_EQ(bind_failure(Binder::OptionalPaths, request, "name"), expected);
  EXPECT_EQ(bind_failure(Binder::Any, request, "name"), expected);
}

TEST(Binding, GivesTheValues) {
  const Request request = json_request(
      "x",
      R"({"name":"website","path":"/r/a.reply","paths":["/a","b"],"images":true,"value":125,"any":[1,{"k":null}]})");
  EXPECT_EQ(*bind_string(request, "name"), "website");
  EXPECT_EQ(*bind_path(request, "path"), std::filesystem::path("/r/a.reply"));
  // The first dereference opens the result, the second the optional inside it. The relative path
  // "b" comes back as given, not made absolute.
  EXPECT_EQ(**bind_optional_paths(request, "paths"), (std::vector<std::filesystem::path>{"/a", "b"}));
  EXPECT_TRUE(*bind_bool(request, "images"));
  EXPECT_EQ(*bind_u32(request, "value"), 125u);
  EXPECT_EQ(*bind_any(request, "any"), nlohmann::json::parse(R"([1,{"k":null}])"));
  // An absent key is a successful binding that holds an empty optional, so the arrow reaches
  // through the result to the optional.
  EXPECT_FALSE(bind_optional_string(request, "newKey")->has_value());
}

}  // namespace
}  // namespace zephlora
