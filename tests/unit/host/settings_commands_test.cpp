/*
 * Sends the config and configure commands through invoke_handler to a Store over a scratch folder
 * and compares the reply, the settings in memory and the files on disk. The failure tests pin down
 * the order of a change: the consent marker is written first, then settings.json, and memory
 * changes last, so a failed write leaves the old values in use. The last test skips the dispatcher
 * and calls configure_settings from several threads.
 */
#include "host/settings_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "host/command_table.h"
#include "host/settings.h"
#include "sharing/sharing_key.h"
#include "support/fake_shell_services.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

class SettingsCommands : public ::testing::Test {
 protected:
  SettingsCommands() {
    store.data_dir = folder.path();
    store.folder = "/games/Steam/steamapps/common/Kestrava Digital/replay";
    // The folder is still empty, so these are the defaults: Images empty, Language system,
    // ShareReplays null and Zoom 100.
    store.settings = load_settings(folder.path());
  }

  /// Runs a command through the dispatcher and gives its reply.
  Reply call(const char* command, nlohmann::json arguments) {
    // Filled by the callback through a reference. The command has to answer before invoke_handler
    // returns, as the value is read right after it.
    std::optional<Reply> reply;
    EXPECT_TRUE(invoke_handler(context, Request{command, std::move(arguments)},
                               [&](Reply answer) { reply = std::move(answer); }));
    EXPECT_TRUE(reply.has_value());
    return std::move(*reply);
  }
  nlohmann::json config() {
    Reply reply = call("config", nlohmann::json::object());
    EXPECT_TRUE(std::holds_alternative<nlohmann::json>(reply));
    return std::get<nlohmann::json>(reply)["settings"];
  }
  // Success is a reply of JSON null. A failed ASSERT leaves this helper only, and the calling test
  // goes on.
  void configure_ok(nlohmann::json value) {
    Reply reply = call("configure", {{"value", std::move(value)}});
    ASSERT_TRUE(std::holds_alternative<nlohmann::json>(reply)) << std::get<Failure>(reply).text;
    EXPECT_EQ(std::get<nlohmann::json>(reply), nullptr);
  }
  std::string failure_of(Reply reply) {
    EXPECT_TRUE(std::holds_alternative<Failure>(reply));
    // The EXPECT above does not stop the helper, so the kind is tested again: std::get would throw
    // on a reply that is no failure.
    return std::holds_alternative<Failure>(reply) ? std::get<Failure>(reply).text : "";
  }
  std::string settings_file() { return read_file(folder / "settings.json"); }

  // The order matters: the constructor loads from folder, and context is built from store and
  // shell, which have to exist before it.
  TempFolder folder;
  Store store;
  testing::FakeShellServices shell;
  CommandContext context{store, shell};
};

TEST_F(SettingsCommands, ConfigGivesFolderAndSettingsInKeyOrder) {
  Reply reply = call("config", nlohmann::json::object());
  ASSERT_TRUE(std::holds_alternative<nlohmann::json>(reply));
  // The JSON library keeps an object's keys sorted, so the whole text can be compared.
  EXPECT_EQ(
      std::get<nlohmann::json>(reply).dump(),
      R"({"folder":"/games/Steam/steamapps/common/Kestrava Digital/replay","settings":{"Images":"","Language":"system","ShareReplays":null,"Zoom":100}})");
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));
}

TEST_F(SettingsCommands, ConfigShowsAReplayFolderThatIsNotUtf8WithReplacementCharacters) {
  store.folder = "/home/j\xF6rg/.local/share/Steam/\xFF\xFEreplay";
  Reply reply = call("config", nlohmann::json::object());
  ASSERT_TRUE(std::holds_alternative<nlohmann::json>(reply));
  // The bytes F6, FF and FE are not valid UTF-8 here and become one U+FFFD each. Left in place,
  // they would make the JSON library throw when the reply is turned into text.
  EXPECT_EQ(std::get<nlohmann::json>(reply)["folder"], "/home/j\uFFFDrg/.local/share/Steam/\uFFFD\uFFFDreplay");
  EXPECT_EQ(std::get<nlohmann::json>(reply)["settings"]["Zoom"], 100);
  EXPECT_EQ(store.folder, "/home/j\xF6rg/.local/share/Steam/\xFF\xFEreplay");  // the folder itself is kept
}

TEST_F(SettingsCommands, FirstConfigureCreatesTheFile) {
  configure_ok({{"Zoom", 125}});
  // The file gets the complete settings, not just the changed key.
  EXPECT_EQ(settings_file(), R"({"Images":"","Language":"system","ShareReplays":null,"Zoom":125})");
  EXPECT_EQ(config()["Zoom"], 125);
}

TEST_F(SettingsCommands, ValuesAreStoredUncheckedAndRepairedOnlyAtTheNextStart) {
  configure_ok({{"Zoom", 300}, {"Language", "xx"}, {"ShareReplays", "maybe"}});
  EXPECT_EQ(config()["Zoom"], 300);
  EXPECT_EQ(settings_file(), R"({"Images":"","Language":"xx","ShareReplays":"maybe","Zoom":300})");
  // Loading puts the default 100 in place of the 300, while the running program goes on using the
  // 300.
  EXPECT_EQ(load_settings(folder.path())["Zoom"], 100);
}

TEST_F(SettingsCommands, BooleanShareReplaysWritesTheMarkerFirst) {
  configure_ok({{"ShareReplays", false}});
  EXPECT_EQ(read_file(folder / "tauri-sharing-consent"), "1");
  EXPECT_EQ(config()["ShareReplays"], false);
  configure_ok({{"ShareReplays", true}});
  EXPECT_EQ(load_settings(folder.path())["ShareReplays"], true);  // survives a restart
}

// What clears the remembered refusal is the step from off to on. Saving true over true keeps it,
// and so does switching off.
TEST_F(SettingsCommands, TurningSharingOnAgainLetsTheCredentialStoreAskAgain) {
  // A reference to the object the command itself uses, so remember() here is seen by configure,
  // and what configure clears is seen here.
  DismissedPrompt& dismissed = dismissed_sharing_prompt();
  configure_ok({{"ShareReplays", true}});
  dismissed.remember("Cannot get secret of a locked object");
  configure_ok({{"ShareReplays", true}, {"Zoom", 110}});  // a save that leaves sharing on: still remembered
  EXPECT_TRUE(dismissed.refusal().has_value());
  configure_ok({{"ShareReplays", false}});
  EXPECT_TRUE(dismissed.refusal().has_value());
  configure_ok({{"ShareReplays", true}});  // turned on again
  EXPECT_FALSE(dismissed.refusal().has_value());
}

// Null means that no choice was made, so it neither writes the marker nor takes back one from an
// earlier choice.
TEST_F(SettingsCommands, NullShareReplaysWritesNoMarkerAndKeepsAnExistingOne) {
  configure_ok({{"ShareReplays", nullptr}});
  EXPECT_FALSE(std::filesystem::exists(folder / "tauri-sharing-consent"));
  write_file(folder / "tauri-sharing-consent", "1");
  configure_ok({{"ShareReplays", nullptr}});
  EXPECT_TRUE(std::filesystem::exists(folder / "tauri-sharing-consent"));
  EXPECT_EQ(config()["ShareReplays"], nullptr);
}

TEST_F(SettingsCommands, ValuesThatAreNotObjectsOnlyRewriteTheFile) {
  configure_ok({{"Zoom", 150}});
  for (nlohmann::json value : {nlohmann::json(nullptr), nlohmann::json("Zoom"), nlohmann::json::array({1})}) {
    // Spoils the file first, so that a configure which skipped the write would be noticed: the
    // text has to come back from memory, with Zoom still 150.
    write_file(folder / "settings.json", "stale");
    configure_ok(value);
    EXPECT_EQ(settings_file(), R"({"Images":"","Language":"system","ShareReplays":null,"Zoom":150})");
  }
}

TEST_F(SettingsCommands, OnlyTheFourKeysAreTakenAndOtherFileKeysSurvive) {
  // Theme enters through the file, not through configure. Loading keeps keys it does not know and
  // saving writes them back, whereas Unknown, sent by the page, is dropped.
  write_file(folder / "settings.json", R"({"Theme":"dark","Zoom":110})");
  store.settings = load_settings(folder.path());
  configure_ok({{"Images", "/pictures"}, {"Unknown", 1}, {"Zoom", 90}});
  EXPECT_EQ(settings_file(),
            R"({"Images":"/pictures","Language":"system","ShareReplays":null,"Theme":"dark","Zoom":90})");
  EXPECT_EQ(config()["Theme"], "dark");
  EXPECT_FALSE(config().contains("Unknown"));
}

TEST_F(SettingsCommands, MissingValueIsRefusedBeforeAnythingIsWritten) {
  // A missing value is not the same as a null one: null is accepted and rewrites the file, while
  // this call fails before a file is made.
  EXPECT_EQ(failure_of(call("configure", nlohmann::json::object())),
            "invalid args `value` for command `configure`: command configure missing required key value");
  EXPECT_TRUE(testing::entries_of(folder.path()).empty());
}

TEST_F(SettingsCommands, UnwritableSettingsFileKeepsMemoryAndTheMarker) {
  configure_ok({{"Zoom", 125}});
  std::filesystem::remove(folder / "settings.json");
  std::filesystem::create_directory(folder / "settings.json");  // a target that cannot be replaced
  write_file(folder / "settings.json" / "content", "x");
  // The marker is written before the settings file fails and is not taken back, so it reads 1
  // although ShareReplays is still null in memory.
  EXPECT_EQ(failure_of(call("configure", {{"value", {{"Zoom", 75}, {"ShareReplays", true}}}})),
            "failed to persist temporary file: Is a directory");
  EXPECT_EQ(config()["Zoom"], 125);
  EXPECT_EQ(config()["ShareReplays"], nullptr);
  EXPECT_EQ(read_file(folder / "tauri-sharing-consent"), "1");
}

TEST_F(SettingsCommands, ReadOnlySettingsFileIsNotReplaced) {
  configure_ok({{"Zoom", 125}});
  const std::string before = settings_file();
  // The folder stays writable, so the refusal is due to the file's own mode. Memory keeps 125 to
  // match what is on disk.
  ASSERT_EQ(::chmod((folder / "settings.json").c_str(), 0444), 0);
  EXPECT_EQ(failure_of(call("configure", {{"value", {{"Zoom", 75}}}})),
            "failed to persist temporary file: Permission denied");
  EXPECT_EQ(config()["Zoom"], 125);
  EXPECT_EQ(settings_file(), before);
  EXPECT_EQ(testing::entries_of(folder.path()), std::set<std::string>{"settings.json"});
}

TEST_F(SettingsCommands, UnwritableMarkerStopsBeforeTheSettingsFile) {
  // A folder with content in the marker's place makes its write fail at the rename. That no
  // settings.json appears afterwards shows that the marker goes first.
  std::filesystem::create_directory(folder / "tauri-sharing-consent");
  write_file(folder / "tauri-sharing-consent" / "content", "x");
  EXPECT_EQ(failure_of(call("configure", {{"value", {{"Zoom", 75}, {"ShareReplays", false}}}})),
            "failed to persist temporary file: Is a directory");
  EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));
  EXPECT_EQ(config()["Zoom"], 100);
}

TEST_F(SettingsCommands, MissingDataFolderFailsWithTheCreationText) {
  // A data folder that has gone is not made again: the temporary file cannot be created in it, and
  // the change is dropped from memory as well.
  store.data_dir = folder / "gone";
  const std::string text = failure_of(call("configure", {{"value", {{"Zoom", 75}}}}));
  EXPECT_TRUE(text.starts_with("No such file or directory at path \"" + (folder / "gone").string() + "/.tmp")) << text;
  EXPECT_EQ(config()["Zoom"], 100);
}

// Writing the file and changing memory have to be one step for other threads. If two changes could
// cross, the file might end with one writer's values and memory with another's, and the comparison
// after the joins would fail. Which of the 160 changes comes last does not matter.
TEST_F(SettingsCommands, ConcurrentChangesNeverLeaveFileAndMemoryApart) {
  std::vector<std::thread> writers;
  for (int writer = 0; writer < 8; ++writer) {
    writers.emplace_back([this, writer] {
      for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(configure_settings(store, {{"Images", "writer " + std::to_string(writer)}, {"Zoom", round}}).ok());
      }
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(settings_file(), settings_file_text(store.settings_copy()));
}

}  // namespace
}  // namespace zephlora
