// The page's console messages as lines on standard error.
#include "base/console_line.h"

#include <gtest/gtest.h>

namespace zephlora {
namespace {

// A message stays on one line whatever breaks it holds, because each break is written out as \n.
// "a\r\nb\rc\vd\fe" gets four of them, since \r\n counts once. U+2028 and U+2029, given as raw
// UTF-8 bytes, count as breaks too, while a tab passes unchanged.
TEST(ConsoleLine, OneLinePerMessageWithItsLevel) {
  const struct {
    std::string level, text, line;
  } cases[] = {
      {"error", "Unknown replay", "console error: Unknown replay\n"},
      {"warning", "", "console warning: \n"},
      {"error", "Error: boom\n    at scan (ui.js:1:2)", "console error: Error: boom\\n    at scan (ui.js:1:2)\n"},
      {"log", "a\r\nb\rc\vd\fe", "console log: a\\nb\\nc\\nd\\ne\n"},
      {"log",
       "a\xE2\x80\xA8"
       "b\xE2\x80\xA9"
       "c",
       "console log: a\\nb\\nc\n"},
      {"info", "tab\tand \xC3\xA9 stay", "console info: tab\tand \xC3\xA9 stay\n"},
      {"error", "trailing\n", "console error: trailing\\n\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(console_line(c.level, c.text), c.line) << c.text;
}

}  // namespace
}  // namespace zephlora
