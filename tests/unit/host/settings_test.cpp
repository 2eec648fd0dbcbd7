/*
 * Checks how settings.json in a data folder becomes a JSON object and how that object is turned
 * back into text. Loading is expected to give an object even when the file is absent, unreadable
 * or broken, falling back to the defaults as a whole. A file that parses is merged over the
 * defaults, and then Zoom and ShareReplays are repaired one by one. The LoadedSettings tests write
 * a file into a temporary folder and load it from there, while the serialiser tests compare exact
 * bytes.
 */
#include "host/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>

#include "support/print_case.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

using testing::TempFolder;
using testing::write_file;

TEST(SettingsFile, DefaultsAreTheSixtyFourByteFile) {
  const std::string text = settings_file_text(default_settings());
  EXPECT_EQ(text, R"({"Images":"","Language":"system","ShareReplays":null,"Zoom":100})");
  EXPECT_EQ(text.size(), 64u);
}

// Byte order puts capitals before small letters, so Zoom (0x5A) precedes a (0x61), and é comes
// last because its UTF-8 form starts with 0xC3. Arrays keep their element order; only the keys of
// the objects inside them are sorted.
TEST(SettingsFile, KeysAscendInByteOrderAlsoWhenNested) {
  auto settings = nlohmann::json::parse(R"({"b":{"z":1,"a":{"y":2,"B":3}},"Zoom":100,"a":[{"k":1,"c":2}],"\u00e9":1})");
  EXPECT_EQ(settings_file_text(settings),
            "{\"Zoom\":100,\"a\":[{\"c\":2,\"k\":1}],\"b\":{\"a\":{\"B\":3,\"y\":2},\"z\":1},\"\xC3\xA9\":1}");
}

TEST(SettingsFile, EscapesOnlyQuoteBackslashAndControlCharacters) {
  nlohmann::json settings = {{"Images", "C:\\Pictures/\"mine\"\t\x01\x7F \xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x83\x8F"}};
  EXPECT_EQ(settings_file_text(settings),
            "{\"Images\":\"C:\\\\Pictures/\\\"mine\\\"\\t\\u0001\x7F \xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x83\x8F\"}");
}

class LoadedSettings : public ::testing::Test {
 protected:
  // Each call replaces settings.json, so one test can load several contents in turn. Other entries
  // in the folder, such as a consent marker, remain between calls.
  nlohmann::json load(std::string_view file_content) {
    write_file(folder / "settings.json", file_content);
    return load_settings(folder.path());
  }
  TempFolder folder;
};

TEST_F(LoadedSettings, MissingFileGivesTheDefaults) {
  EXPECT_EQ(load_settings(folder.path()), default_settings());
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));
}

TEST_F(LoadedSettings, UnusableFilesGiveTheDefaultsAndStayUntouched) {
  // The 129 arrays sit inside the outer object, which makes 130 levels. The text is well-formed
  // JSON, so its depth is the sole reason to refuse it.
  const std::string deep_array = std::string(129, '[') + std::string(129, ']');
  const std::string deep_object = "{\"Zoom\":125,\"x\":" + deep_array + "}";
  // The list covers roots that are not objects, cut-off text, trailing text, and bytes that are
  // not UTF-8 inside and after the object. Zoom is 125 where it appears, so a partly used file
  // would differ from the default of 100.
  for (std::string content :
       {std::string("[1,2]"), std::string("{\"Zoom\":125"), std::string("\"text\""), std::string("42"),
        std::string("true"), std::string("null"), std::string(""), std::string("{\"Zoom\":125} x"),
        std::string("{\"Zoom\":125,\"Images\":\"\xFF\"}"), std::string("{\"Zoom\":125}\xC3"), deep_object}) {
    EXPECT_EQ(load(content), default_settings()) << content;
    // Falling back must not overwrite the file: a user can still mend a damaged one by hand.
    EXPECT_EQ(testing::read_file(folder / "settings.json"), content);
  }
}

TEST_F(LoadedSettings, FolderInPlaceOfTheFileGivesTheDefaults) {
  std::filesystem::create_directory(folder / "settings.json");
  EXPECT_EQ(load_settings(folder.path()), default_settings());
}

TEST_F(LoadedSettings, PipeOrDeviceInPlaceOfTheFileGivesTheDefaultsAtOnce) {
  // Asserted because a failed mkfifo would leave no entry at all, and the next check would then
  // pass as the missing-file case.
  ASSERT_EQ(::mkfifo((folder / "settings.json").c_str(), 0600), 0);  // no writer: reading would wait
  EXPECT_EQ(load_settings(folder.path()), default_settings());
  // Creating a symlink fails while the name is taken, so the pipe has to go first.
  std::filesystem::remove(folder / "settings.json");
  std::filesystem::create_symlink("/dev/zero", folder / "settings.json");  // reading would never end
  EXPECT_EQ(load_settings(folder.path()), default_settings());
}

TEST_F(LoadedSettings, NestingOfOneHundredTwentyEightLevelsIsRead) {
  // 127 arrays plus the enclosing object make exactly 128 levels.
  const std::string nested = std::string(127, '[') + std::string(127, ']');
  auto settings = load("{\"Zoom\":125,\"x\":" + nested + "}");
  EXPECT_EQ(settings["Zoom"], 125);
}

TEST_F(LoadedSettings, ByteOrderMarksAndWhiteSpaceAreSkipped) {
  EXPECT_EQ(load("\xEF\xBB\xBF\xEF\xBB\xBF {\"Zoom\":125}\r\n")["Zoom"], 125);
}

TEST_F(LoadedSettings, KnownKeysTakeTheFileValueAndOtherKeysStay) {
  // Images keeps the number 7, so a known key is not checked for its type here. Of the two Zoom
  // entries the last one, 90, wins. ShareReplays is absent from the file and comes from the
  // defaults, and the unknown Extra survives with its keys sorted.
  auto settings = load(R"({"Language":"ja","Images":7,"Extra":{"b":1,"a":[true]},"Zoom":150,"Zoom":90})");
  EXPECT_EQ(settings_file_text(settings),
            R"({"Extra":{"a":[true],"b":1},"Images":7,"Language":"ja","ShareReplays":null,"Zoom":90})");
}

// The written member is raw JSON text placed after the Zoom key, so a string case has to bring its
// own quotation marks.
struct ZoomCase {
  const char* written;
  nlohmann::json expected;
};

void PrintTo(const ZoomCase& c, std::ostream* out) {
  testing::print_quoted_ascii(c.written, *out);
  *out << " gives " << c.expected.dump();
}

class ZoomRepair : public LoadedSettings, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomRepair, KeepsOnlyTheListedPlainIntegers) {
  auto settings = load(std::string("{\"Zoom\":") + GetParam().written + "}");
  EXPECT_EQ(settings["Zoom"], GetParam().expected) << GetParam().written;
  // JSON numbers compare by value across types, so 100.0 would equal 100 in the check above.
  // Testing the stored type is what rules out a floating-point result.
  EXPECT_TRUE(settings["Zoom"].is_number_unsigned());
}

// 125.0 and 1.25e2 equal an accepted value but are not written as integers, so they give 100. The
// last number is 2^64 + 125: reduced to 64 bits it would wrap to 125 and wrongly be accepted.
INSTANTIATE_TEST_SUITE_P(Values, ZoomRepair,
                         ::testing::Values(ZoomCase{"75", 75}, ZoomCase{"90", 90}, ZoomCase{"110", 110},
                                           ZoomCase{"125", 125}, ZoomCase{"200", 200}, ZoomCase{"125.0", 100},
                                           ZoomCase{"1.25e2", 100}, ZoomCase{"300", 100}, ZoomCase{"-100", 100},
                                           ZoomCase{"0", 100}, ZoomCase{"\"125\"", 100}, ZoomCase{"true", 100},
                                           ZoomCase{"null", 100}, ZoomCase{"[125]", 100}, ZoomCase{"{}", 100},
                                           ZoomCase{"18446744073709551741", 100}));

// A bare true is turned into null until the marker exists. The values false and "yes" pass through
// without it, so the repair concerns the boolean true alone.
TEST_F(LoadedSettings, TrueShareReplaysNeedsTheConsentMarker) {
  EXPECT_EQ(load(R"({"ShareReplays":true})")["ShareReplays"], nullptr);
  EXPECT_EQ(load(R"({"ShareReplays":false})")["ShareReplays"], false);
  EXPECT_EQ(load(R"({"ShareReplays":"yes"})")["ShareReplays"], "yes");
  write_file(folder / "tauri-sharing-consent", "1");
  EXPECT_EQ(load(R"({"ShareReplays":true})")["ShareReplays"], true);
}

TEST_F(LoadedSettings, ConsentMarkerMayBeAnyKindOfEntry) {
  std::filesystem::create_directory(folder / "tauri-sharing-consent");
  EXPECT_EQ(load(R"({"ShareReplays":true})")["ShareReplays"], true);
}

TEST(LoadSettings, EmptyDataFolderReadsTheCurrentFolder) {
  TempFolder folder;
  write_file(folder / "settings.json", R"({"Language":"ko"})");
  // The current folder belongs to the whole process, so it is put back before the check and before
  // the temporary folder is removed.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  auto settings = load_settings("");
  std::filesystem::current_path(previous);
  EXPECT_EQ(settings["Language"], "ko");
}

TEST(LoadSettings, DamagedFilesNeverStopStartUp) {
  // Cut-off and corrupted versions of a real file: each gives an object with an accepted Zoom.
  const std::string original =
      "\xEF\xBB\xBF{\"Images\":\"/pictures/\xED\x95\x9C\",\"Language\":\"ja\",\"ShareReplays\":true,"
      "\"Zoom\":125,\"Extra\":[1,{\"a\":null}]}";
  testing::TempFolder folder;
  // A fixed seed gives the same sequence of damaged files on each run, so a failing round can be
  // repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    // Adding one to the size lets the cut fall anywhere from zero bytes to the full text.
    std::string damaged = original.substr(0, random() % (original.size() + 1));
    // Between zero and three bytes are overwritten. The empty check also prevents a remainder by
    // zero when picking a position.
    for (int flips = random() % 4; flips > 0 && !damaged.empty(); --flips) {
      damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
    }
    testing::write_file(folder / "settings.json", damaged);
    nlohmann::json settings = load_settings(folder.path());
    // Must come before the lookups below, since indexing by key throws on a JSON value that is
    // neither an object nor null.
    ASSERT_TRUE(settings.is_object());
    ASSERT_TRUE(settings["Zoom"].is_number_unsigned());
    ASSERT_NE(settings["ShareReplays"], true);  // no consent marker here
    ASSERT_FALSE(settings_file_text(settings).empty());
  }
}

}  // namespace
}  // namespace zephlora
