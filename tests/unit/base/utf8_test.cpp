// UTF-8 as the program reads it: GLib's rules, with a NUL byte as valid as any other ASCII byte (a file
// of ours may hold one), and one replacement character per ill-formed part where text must be shown.
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "base/utf8_lossy.h"

namespace zephlora {
namespace {

TEST(Utf8, NulBytesAreValidAndDecodeAsThemselves) {
  const struct {
    std::string text;
    bool valid;
  } cases[] = {
      {std::string("\0", 1), true},
      {std::string("a\0\xC3\xBC\0", 5), true},
      {std::string("a\0\xFF", 3), false},
      {std::string("\xE6\0\x97", 3), false},  // a NUL inside a character breaks it
      {"\xED\xA0\x80", false},                // a surrogate
      {"\xF4\x8F\xBF\xBF", true},             // U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(is_valid_utf8(c.text), c.valid) << c.text.size();
  const auto nul = decode_utf8(std::string("a\0", 2), 1);
  ASSERT_TRUE(nul.has_value());
  EXPECT_EQ(nul->code_point, U'\0');
  EXPECT_EQ(nul->length, 1u);
  EXPECT_FALSE(decode_utf8(std::string("\xE6\0\x97", 3), 0).has_value());
}

TEST(Utf8Lossy, ReplacesEachIllFormedPartWithOneReplacementCharacter) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain/ü/日本", "plain/ü/日本"},
      {"a\xff"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"a\xe6\x97", "a\xEF\xBF\xBD"},                                            // cut short
      {"\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // a surrogate
      {"\xc0\xaf", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong
      {"\xf4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // above U+10FFFF
      {"\xf0\x9f\x98"
       "x",
       "\xEF\xBF\xBD"
       "x"},
      {std::string("a\0b\0", 4), std::string("a\0b\0", 4)},  // NUL is a character, though GLib stops there
      {std::string("\0\xff", 2), std::string("\0\xEF\xBF\xBD", 4)},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_lossy(c.in), c.out);
}

}  // namespace
}  // namespace zephlora
