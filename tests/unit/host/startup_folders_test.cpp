/*
 * Checks how start-up picks its folders from the environment and opens the journal profile there.
 * An override decides the data folder first, then an existing current folder, then a legacy one,
 * and opening creates the chosen folder with its imports subfolder and loads the settings. The
 * replay folder comes from folder.txt in the data folder, or else from a default below Steam. The
 * environment is passed in as a value in most of these tests, while a few set real variables to
 * check how it is read and when the smoke flag is armed.
 */
#include "host/startup_folders.h"

#include <gtest/gtest.h>

#include "host/settings_commands.h"
#include "host/startup.h"
#include "replays/replay_inventory.h"
#include "support/print_case.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

using testing::entries_of;
using testing::ScopedEnvironment;
using testing::TempFolder;
using testing::write_file;

// Supplies a made-up profile inside a temporary folder, so resolving and opening never touch the
// real user's data. The share folder is created beforehand, but neither of the application's
// folders is, so each test decides which of them exist.
class DataFolder : public ::testing::Test {
 protected:
  DataFolder() {
    environment.home = scratch / "home";
    environment.local_app_data = scratch / "share";
    std::filesystem::create_directories(*environment.local_app_data);
  }
  // Dereferences the optional, so a test that resets local_app_data must not call it afterwards.
  std::filesystem::path share() const { return *environment.local_app_data; }

  TempFolder scratch;
  ProfileEnvironment environment;
};

TEST_F(DataFolder, CurrentFolderIsCreatedWithImports) {
  auto store = open_journal_profile(environment);
  ASSERT_TRUE(store.ok()) << store.error();
  EXPECT_EQ((*store)->data_dir, share() / "zephlora");
  EXPECT_TRUE(std::filesystem::is_directory(share() / "zephlora" / "imports"));
  EXPECT_EQ(entries_of(share() / "zephlora"), (std::set<std::string>{"imports"}));  // start-up writes no file
}

// Opening a legacy profile must work in place: imports is added there and no current folder
// appears beside it, since that would change the choice at the next start.
TEST_F(DataFolder, LegacyFolderIsUsedWhileTheCurrentOneIsAbsent) {
  std::filesystem::create_directory(share() / "KestravaTracker");
  EXPECT_EQ(*resolve_data_dir(environment), share() / "KestravaTracker");
  ASSERT_TRUE(open_journal_profile(environment).ok());
  EXPECT_FALSE(std::filesystem::exists(share() / "zephlora"));
  EXPECT_TRUE(std::filesystem::is_directory(share() / "KestravaTracker" / "imports"));

  // Mere existence is enough. This new folder is empty and the legacy one already has content, yet
  // the new one wins.
  std::filesystem::create_directory(share() / "zephlora");
  EXPECT_EQ(*resolve_data_dir(environment), share() / "zephlora");
}

// The legacy name counts only when it is a folder; otherwise resolution goes on as if it were
// absent.
TEST_F(DataFolder, LegacyEntryThatIsAFileIsPassedOver) {
  write_file(share() / "KestravaTracker", "not a folder");
  EXPECT_EQ(*resolve_data_dir(environment), share() / "zephlora");
}

// Unlike the legacy name, the current one counts whatever kind of entry it is. The legacy folder
// next to it is not used as a way out; opening fails with the system's text instead.
TEST_F(DataFolder, CurrentEntryThatIsAFileCountsAndStopsStartUp) {
  write_file(share() / "zephlora", "not a folder");
  std::filesystem::create_directory(share() / "KestravaTracker");
  EXPECT_EQ(*resolve_data_dir(environment), share() / "zephlora");
  auto store = open_journal_profile(environment);
  ASSERT_FALSE(store.ok());
  EXPECT_EQ(store.error(), "Not a directory");
}

TEST_F(DataFolder, OverrideWinsAndIsCreated) {
  std::filesystem::create_directory(share() / "zephlora");
  // Neither elsewhere nor data exists yet, so opening has to create the parent folders too. The
  // existing current folder is ignored.
  environment.data_dir_override = scratch / "elsewhere" / "data";
  auto store = open_journal_profile(environment);
  ASSERT_TRUE(store.ok());
  EXPECT_EQ((*store)->data_dir, scratch / "elsewhere" / "data");
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "elsewhere" / "data" / "imports"));
}

// The home folder is required even though the override alone determines the result.
TEST_F(DataFolder, OverrideNeedsNoLocalAppDataButAHome) {
  environment.data_dir_override = scratch / "data";
  environment.local_app_data.reset();
  EXPECT_EQ(*resolve_data_dir(environment), scratch / "data");
  environment.home.reset();
  EXPECT_EQ(resolve_data_dir(environment).error(), "Missing home directory");
}

TEST_F(DataFolder, NoLocalAppDataWithoutOverrideFails) {
  environment.local_app_data.reset();
  EXPECT_EQ(resolve_data_dir(environment).error(), "Missing local app data directory");
  // Opening passes the error from resolving on unchanged.
  EXPECT_EQ(open_journal_profile(environment).error(), "Missing local app data directory");
}

TEST_F(DataFolder, EmptyOverrideIsTheCurrentFolder) {
  // An optional holding an empty path differs from one holding nothing: the override is present,
  // and relative names then resolve against the current folder.
  environment.data_dir_override = std::filesystem::path();
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(scratch.path());
  write_file(scratch / "folder.txt", "/replays");
  auto store = open_journal_profile(environment);
  // Restored before the first assertion, because a failed ASSERT returns at once and later tests
  // would inherit the changed folder.
  std::filesystem::current_path(previous);
  ASSERT_TRUE(store.ok());
  // The path is stored as given and not made absolute. The two checks below show that folder.txt
  // was read from the scratch folder and imports was created in it.
  EXPECT_EQ((*store)->data_dir, std::filesystem::path());
  EXPECT_EQ((*store)->folder, "/replays");
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "imports"));
}

TEST_F(DataFolder, StoreHoldsTheRepairedSettings) {
  environment.data_dir_override = scratch / "data";
  std::filesystem::create_directory(scratch / "data");
  // Each key takes a different way: Zoom 300 is not accepted and becomes 100, true without a
  // consent marker becomes null, Language is kept, and the absent Images is filled from the
  // defaults.
  write_file(scratch / "data" / "settings.json", R"({"Zoom":300,"ShareReplays":true,"Language":"en"})");
  auto store = open_journal_profile(environment);
  ASSERT_TRUE(store.ok());
  EXPECT_EQ((*store)->settings.dump(), R"({"Images":"","Language":"en","ShareReplays":null,"Zoom":100})");
}

TEST(DataFolderOverride, ZephloraDataWinsThenTheOldName) {
  ScopedEnvironment environment;
  // Both names are cleared first, as the shell running the tests may have set either of them.
  environment.unset("ZEPHLORA_DATA");
  environment.unset("KESTRAVA_TRACKER_DATA");
  EXPECT_FALSE(data_dir_override().has_value());
  environment.set("KESTRAVA_TRACKER_DATA", "/old");
  EXPECT_EQ(data_dir_override(), std::filesystem::path("/old"));
  // The old name is still set to /old from here on, so these checks show precedence and not just
  // reading.
  environment.set("ZEPHLORA_DATA", "/new");
  EXPECT_EQ(data_dir_override(), std::filesystem::path("/new"));
  environment.set("ZEPHLORA_DATA", "");
  EXPECT_EQ(data_dir_override(), std::filesystem::path(""));
}

TEST(SystemProfile, ReadsHomeAndTheXdgDataFolder) {
  ScopedEnvironment environment;
  environment.set("HOME", "/home/player");
  environment.set("XDG_DATA_HOME", "/xdg/data");
  environment.set("ProgramFiles(x86)", "/games");
  auto profile = system_profile_environment();
  EXPECT_EQ(profile.home, std::filesystem::path("/home/player"));
  EXPECT_EQ(profile.local_app_data, std::filesystem::path("/xdg/data"));
  EXPECT_EQ(profile.program_files_x86, std::filesystem::path("/games"));

  environment.set("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
  environment.unset("ProgramFiles(x86)");
  profile = system_profile_environment();
  // With the relative value ignored, the folder is derived from HOME, which is still /home/player.
  EXPECT_EQ(profile.local_app_data, std::filesystem::path("/home/player/.local/share"));
  EXPECT_FALSE(profile.program_files_x86.has_value());

  environment.unset("HOME");  // the passwd entry stands in
  // The folder depends on the account running the test, so its presence is all that can be
  // checked.
  EXPECT_TRUE(system_profile_environment().home.has_value());
}

// An optional without a value means that the variable is unset, which is not the same as set to an
// empty text.
struct SmokeCase {
  std::vector<const char*> arguments;
  std::optional<const char*> zephlora_data;
  std::optional<const char*> old_data;
  bool armed;
};

void PrintTo(const SmokeCase& c, std::ostream* out) {
  for (const char* argument : c.arguments) {
    testing::print_quoted_ascii(argument, *out);
    *out << ' ';
  }
  *out << "ZEPHLORA_DATA ";
  testing::print_quoted_or_unset(c.zephlora_data, *out);
  *out << " KESTRAVA_TRACKER_DATA ";
  testing::print_quoted_or_unset(c.old_data, *out);
  *out << (c.armed ? " armed" : " not armed");
}

class SmokeFlag : public ::testing::TestWithParam<SmokeCase> {};

TEST_P(SmokeFlag, NeedsTheArgumentAndAnOverride) {
  ScopedEnvironment environment;
  const SmokeCase& c = GetParam();
  // The unset branches matter as much as the set ones: a variable inherited from the caller could
  // arm a case that expects no override.
  c.zephlora_data ? environment.set("ZEPHLORA_DATA", *c.zephlora_data) : environment.unset("ZEPHLORA_DATA");
  c.old_data ? environment.set("KESTRAVA_TRACKER_DATA", *c.old_data) : environment.unset("KESTRAVA_TRACKER_DATA");
  // The vector has no null pointer at its end, unlike the argument array of main, so the count
  // must be what ends the search.
  EXPECT_EQ(smoke_flag(static_cast<int>(c.arguments.size()), c.arguments.data()), c.armed);
}

// Either variable serves as the override. The argument is also found at position 0, where the
// program name normally stands. It must match exactly: other capitals, an added =1 or a leading
// blank leave the flag unarmed.
INSTANTIATE_TEST_SUITE_P(Cases, SmokeFlag,
                         ::testing::Values(SmokeCase{{"zephlora", "--native-smoke"}, "/data", std::nullopt, true},
                                           SmokeCase{{"zephlora", "--native-smoke"}, std::nullopt, "/data", true},
                                           SmokeCase{{"zephlora", "--native-smoke"}, "", std::nullopt, true},
                                           SmokeCase{{"--native-smoke"}, "/data", std::nullopt, true},
                                           SmokeCase{{"zephlora", "--native-smoke"}, std::nullopt, std::nullopt, false},
                                           SmokeCase{{"zephlora"}, "/data", std::nullopt, false},
                                           SmokeCase{{"zephlora", "--Native-Smoke"}, "/data", std::nullopt, false},
                                           SmokeCase{{"zephlora", "--native-smoke=1"}, "/data", std::nullopt, false},
                                           SmokeCase{{"zephlora", " --native-smoke"}, "/data", std::nullopt, false}));

class ReplayFolder : public ::testing::Test {
 protected:
  // The fallback /default occurs in none of the contents used, so getting it back proves that the
  // file's text was rejected.
  std::filesystem::path read(std::string_view content) {
    write_file(folder / "folder.txt", content);
    return read_replay_folder(folder.path(), "/default");
  }
  TempFolder folder;
};

struct FolderTextCase {
  const char* content;
  const char* folder;
};

void PrintTo(const FolderTextCase& c, std::ostream* out) {
  testing::print_quoted_ascii(c.content, *out);
  *out << " gives ";
  testing::print_quoted_ascii(c.folder, *out);
}

class FolderText : public ReplayFolder, public ::testing::WithParamInterface<FolderTextCase> {};

TEST_P(FolderText, IsTrimmedThenLosesLeadingByteOrderMarks) {
  // Compares the native string because path equality works by components and would treat /a//b and
  // /a/b as equal.
  EXPECT_EQ(read(GetParam().content).native(), GetParam().folder) << GetParam().content;
}

// The order of the two steps shows in the mixed cases. With the mark first, trimming stops at it,
// so the two blanks behind it remain once it is removed. With a blank first, both go. Trimming
// also covers Unicode white space, here U+3000, U+00A0 and U+2028. A mark at the end stays. Bytes
// that are not valid UTF-8, including the encoded surrogate ED A0 80, reject the whole text and
// give the default.
INSTANTIATE_TEST_SUITE_P(
    Contents, FolderText,
    ::testing::Values(FolderTextCase{"/games/replay", "/games/replay"},
                      FolderTextCase{"/games/replay\n", "/games/replay"},
                      FolderTextCase{"\t /games/replay \r\n", "/games/replay"},
                      FolderTextCase{"\xE3\x80\x80/games/replay\xC2\xA0\xE2\x80\xA8", "/games/replay"},
                      FolderTextCase{"\xEF\xBB\xBF\xEF\xBB\xBF/games/replay", "/games/replay"},
                      FolderTextCase{"\xEF\xBB\xBF  /games/replay", "  /games/replay"},
                      FolderTextCase{" \xEF\xBB\xBF/games/replay", "/games/replay"},
                      FolderTextCase{"/games/replay\xEF\xBB\xBF", "/games/replay\xEF\xBB\xBF"},
                      FolderTextCase{"/games/my replays", "/games/my replays"}, FolderTextCase{"", ""},
                      FolderTextCase{" \n\t ", ""}, FolderTextCase{"/games/\xFFreplay", "/default"},
                      FolderTextCase{"/games/\xED\xA0\x80replay", "/default"}));

TEST_F(ReplayFolder, MissingOrUnreadableFileGivesTheDefault) {
  EXPECT_EQ(read_replay_folder(folder.path(), "/default"), "/default");
  // A folder with that name exists but cannot be read as text, so it must end like the missing
  // file above.
  std::filesystem::create_directory(folder / "folder.txt");
  EXPECT_EQ(read_replay_folder(folder.path(), "/default"), "/default");
}

TEST(DefaultReplayFolder, IsBelowSteam) {
  ProfileEnvironment environment;
  environment.local_app_data = "/home/player/.local/share";
  EXPECT_EQ(default_replay_folder(environment).native(),
            "/home/player/.local/share/Steam/steamapps/common/Kestrava Digital/replay");
  // Takes precedence over local_app_data, which is still set.
  environment.program_files_x86 = "/mnt/c/Program Files (x86)";
  EXPECT_EQ(default_replay_folder(environment).native(),
            "/mnt/c/Program Files (x86)/Steam/steamapps/common/Kestrava Digital/replay");
  environment.program_files_x86 = "";
  EXPECT_EQ(default_replay_folder(environment).native(), "Steam/steamapps/common/Kestrava Digital/replay");
}

TEST_F(DataFolder, AHomeNamedInAnotherEncodingStillStartsAndAnswersConfig) {
  // A Latin-1 home folder: the default replay folder and the data folder are not UTF-8 text.
  environment.home = scratch / "j\xF6rg";
  environment.local_app_data = scratch / "j\xF6rg" / ".local" / "share";
  std::filesystem::create_directories(*environment.local_app_data / "Steam" / "steamapps" / "common" /
                                      "Kestrava Digital" / "replay");
  // Puts a real replay in the folder, so the empty inventory below cannot be explained by an empty
  // folder.
  write_file(*environment.local_app_data / "Steam/steamapps/common/Kestrava Digital/replay/r.reply", "r");
  auto store = open_journal_profile(environment);
  ASSERT_TRUE(store.ok()) << store.error();
  // Internally the path keeps its raw bytes, so the folder can still be opened.
  EXPECT_EQ((*store)->folder, default_replay_folder(environment));

  const nlohmann::json config = host_config(**store);
  // JSON text has to be UTF-8, so the byte F6 is shown as the replacement character U+FFFD. The
  // reported folder is therefore for display and no longer names the real one.
  EXPECT_EQ(config["folder"],
            (scratch / "j\uFFFDrg/.local/share/Steam/steamapps/common/Kestrava Digital/replay").string());
  EXPECT_EQ(config["settings"]["Language"], "system");
  EXPECT_EQ(inventory(**store), nlohmann::json::object());  // nothing that can be named, and no failure
}

}  // namespace
}  // namespace zephlora
