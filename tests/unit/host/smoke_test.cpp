/*
 * Checks how the smoke test run is judged and which texts it produces. The verdict takes the
 * payload sent by the page, a callback that reads the clipboard and the data folder. A pass
 * returns no value and leaves a smoke-result file, while a failure returns its text. The remaining
 * tests look inside the generated script for its constants and compare the lines that are printed.
 */
#include "host/smoke.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

namespace zephlora {
namespace {

namespace fs = std::filesystem;

class SmokeVerdict : public ::testing::Test {
 protected:
  std::string result_file() { return testing::read_file(data_dir / "smoke-result"); }

  testing::TempFolder scratch;
  // Refers into scratch, so it has to be declared after it.
  const fs::path& data_dir = scratch.path();
  int clipboard_reads = 0;
  // Counts its calls, which lets a test prove whether the clipboard was consulted at all.
  smoke::ClipboardReader picture_on_clipboard = [this]() -> Status {
    ++clipboard_reads;
    return success();
  };
  smoke::ClipboardReader empty_clipboard = []() -> Status {
    return Failure{"The clipboard contents were not available in the requested format or the clipboard is empty."};
  };
};

TEST_F(SmokeVerdict, PassWritesPassedAfterReadingThePictureBack) {
  EXPECT_EQ(smoke::judge("null", picture_on_clipboard, data_dir), std::nullopt);
  EXPECT_EQ(clipboard_reads, 1);
  EXPECT_EQ(result_file(), "passed");
}

// The payload must be exactly null to pass; even NULL is a failure. Failure texts keep their JSON
// quotes and escapes, the clipboard is not read, and the result file from before is left as it
// was.
TEST_F(SmokeVerdict, AnyOtherPayloadIsTheFailureAsReceivedAndLeavesAnEarlierResult) {
  std::ofstream(data_dir / "smoke-result") << "passed";
  for (const char* payload :
       {R"("Error: Fixture deck did not render")", R"("")", "\"a \\\"quoted\\\"\\nline\"", "NULL"}) {
    EXPECT_EQ(smoke::judge(payload, picture_on_clipboard, data_dir), std::string(payload));
  }
  EXPECT_EQ(clipboard_reads, 0);
  EXPECT_EQ(result_file(), "passed");
}

TEST_F(SmokeVerdict, NoPictureOnTheClipboardFailsWithItsText) {
  const auto failure = smoke::judge("null", empty_clipboard, data_dir);
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, "The clipboard contents were not available in the requested format or the clipboard is empty.");
  EXPECT_FALSE(fs::exists(data_dir / "smoke-result"));
}

TEST_F(SmokeVerdict, AResultFileThatCannotBeWrittenFailsWithTheSystemsText) {
  // A folder under the result's name makes opening it for writing fail, whichever user runs the
  // test.
  fs::create_directory(data_dir / "smoke-result");
  EXPECT_EQ(smoke::judge("null", picture_on_clipboard, data_dir), "Is a directory");
}

TEST_F(SmokeVerdict, PassReplacesAnEarlierResultWhole) {
  // The old text is longer than "passed", so writing without truncation would leave its tail
  // behind.
  testing::write_file(data_dir / "smoke-result", "an earlier, longer result");
  EXPECT_EQ(smoke::judge("null", picture_on_clipboard, data_dir), std::nullopt);
  EXPECT_EQ(result_file(), "passed");
}

/// The value of the script's `const <name> = <JSON>;` line, read back as JSON.
nlohmann::json constant_of(const std::string& script, const std::string& name) {
  const std::string opening = "const " + name + " = ";
  const auto start = script.find(opening);
  if (start == std::string::npos) return nullptr;
  const auto value = start + opening.size();
  // JSON escapes a line end inside a string, so the first semicolon followed by a real line end
  // closes the statement. Parsing runs without exceptions: malformed text gives a discarded value,
  // which fails the comparison in the test.
  return nlohmann::json::parse(script.substr(value, script.find(";\n", value) - value), nullptr, false);
}

TEST(SmokeScript, CarriesTheWebSiteAndItsHostName) {
  // An address with a quotation mark, a backslash and a line end stays one string of the script.
  for (const std::string website : {"https://zephlora.example.org", "https://zeph\"lora.example.org/a\\b\nc"}) {
    const auto text = smoke::script(website);
    EXPECT_TRUE(text.starts_with("(async () => {"));
    EXPECT_EQ(constant_of(text, "WEBSITE"), website);
    EXPECT_EQ(constant_of(text, "WEBSITE_HOST"), smoke::host_name(website));
    EXPECT_NE(text.find("native-smoke-finished"), std::string::npos);
  }
  // The loop compares the constant with host_name itself, so a mistake shared by both would go
  // unnoticed there. This literal settles it.
  EXPECT_EQ(constant_of(smoke::script("https://zephlora.example.org"), "WEBSITE_HOST"), "zephlora.example.org");
}

TEST(SmokeScript, HostNames) {
  EXPECT_EQ(smoke::host_name("https://zephlora.example.org"), "zephlora.example.org");
  // User name, port, path and query are dropped, and the case below shows that the scheme may be
  // absent.
  EXPECT_EQ(smoke::host_name("https://user@zephlora.example.org:8443/path?q"), "zephlora.example.org");
  EXPECT_EQ(smoke::host_name("zephlora.example.org/x"), "zephlora.example.org");
}

// Payloads arrive as JSON text, so their quotation marks appear in the printed line.
TEST(SmokeLines, StageLinesCarryThePayloadJsonAsReceived) {
  EXPECT_EQ(smoke::stage_line(R"("Waiting for fixture deck")"), "Native smoke: \"Waiting for fixture deck\"\n");
  EXPECT_EQ(smoke::page_loaded_line(), "Native smoke: webview finished loading\n");
  EXPECT_EQ(smoke::verdict_failure_line(R"("Error: x")"), "Native smoke test: \"Error: x\"\n");
  EXPECT_EQ(smoke::start_failure_line("boom"), "Failed to start native smoke test: boom\n");
  EXPECT_TRUE(smoke::setup_line().starts_with("Native smoke: "));
}

}  // namespace
}  // namespace zephlora
