// The replay and zoom commands as the page reaches them: through the command table and the dispatcher.
#include <gtest/gtest.h>

#include <future>

#include "../support/fake_shell_services.h"
#include "base/error_text.h"
#include "host/command_table.h"
#include "replay_test_support.h"

namespace zephlora::testing {
namespace {

// Runs commands through invoke_handler against the fixture's store and the fake shell, so a test
// can check the reply, the files on disk and the shell's recorded calls together.
class ReplayCommandsTest : public ReplayPlaces {
 protected:
  /// Sends a request and waits for its one reply (asynchronous commands answer from a worker).
  Reply call(const std::string& command, nlohmann::json arguments) {
    std::promise<Reply> answer;
    auto reply = answer.get_future();
    // The callback may run on another thread, so the reply crosses over through the promise. A
    // promise accepts one value: a second answer would throw std::future_error, so a command has
    // to reply exactly once.
    EXPECT_TRUE(invoke_handler(CommandContext{store, shell}, Request{command, std::move(arguments)},
                               [&answer](Reply value) { answer.set_value(std::move(value)); }));
    EXPECT_EQ(reply.wait_for(std::chrono::minutes(2)), std::future_status::ready) << command;
    return reply.get();
  }
  static std::string failure_text(const Reply& reply) {
    // A success gives a placeholder instead of throwing bad_variant_access, so comparing it with
    // an expected error text fails readably.
    return std::holds_alternative<Failure>(reply) ? std::get<Failure>(reply).text : "(no failure)";
  }

  FakeShellServices shell;
};

TEST_F(ReplayCommandsTest, InventoryAndReadReplayAnswerJsonAndRawBytes) {
  write_file(replays / "r.reply", "replay bytes");
  set_write_time(replays / "r.reply", 86, 0);

  const Reply listing = call("inventory", nlohmann::json::object());
  ASSERT_TRUE(std::holds_alternative<nlohmann::json>(listing)) << failure_text(listing);
  // "replay bytes" is 12 bytes long and the write time was set to 86 s, hence "12:Some(86s)".
  EXPECT_EQ(std::get<nlohmann::json>(listing), (nlohmann::json{{(replays / "r.reply").string(), "12:Some(86s)"}}));

  const Reply bytes = call("read_replay", {{"path", (replays / "r.reply").string()}});
  ASSERT_TRUE(std::holds_alternative<RawFile>(bytes)) << failure_text(bytes);
  EXPECT_EQ(read_descriptor(std::get<RawFile>(bytes)), "replay bytes");

  // The folder exists but x.reply was not created in it, so the reply carries the system's text
  // for ENOENT.
  EXPECT_EQ(failure_text(call("read_replay", {{"path", (outside / "x.reply").string()}})), errno_to_text(ENOENT));
}

TEST_F(ReplayCommandsTest, ArgumentsAreBoundBeforeTheBodyRuns) {
  EXPECT_EQ(failure_text(call("read_replay", nlohmann::json::object())),
            "invalid args `path` for command `read_replay`: command read_replay missing required key path");
  EXPECT_EQ(failure_text(call("import_files", {{"paths", "one.reply"}})),
            "invalid args `paths` for command `import_files`: invalid type: string \"one.reply\", expected a sequence");
  EXPECT_EQ(failure_text(call("choose_folder", nlohmann::json::object())),
            "invalid args `images` for command `choose_folder`: command choose_folder missing required key images");
  // -1 is a valid JSON integer, but it lies outside the unsigned range, so binding rejects it
  // before any zoom check.
  EXPECT_EQ(failure_text(call("zoom", {{"value", -1}})),
            "invalid args `value` for command `zoom`: invalid value: integer `-1`, expected u32");
  // No dialog or window call was recorded, which shows that a binding failure ends the command
  // before it reaches the shell.
  EXPECT_EQ(shell.folder_dialogs, 0);
  EXPECT_TRUE(shell.file_dialogs.empty());
  EXPECT_TRUE(shell.window_calls.empty());
}

TEST_F(ReplayCommandsTest, AsynchronousCommandsAnswerWhenDone) {
  write_file(outside / "r.reply", "r");
  // The inner braces make a JSON array holding one string, the sequence that `paths` must be.
  const Reply imported = call("import_files", {{"paths", {(outside / "r.reply").string()}}});
  ASSERT_TRUE(std::holds_alternative<nlohmann::json>(imported)) << failure_text(imported);
  EXPECT_TRUE(std::get<nlohmann::json>(imported).is_null());
  EXPECT_EQ(std::distance(fs::directory_iterator(imports), fs::directory_iterator()), 1);

  shell.files_answer.reset();
  // A null `paths` makes the command ask through the file dialog. With files_answer empty the
  // dialog counts as cancelled, which replies null and not a failure.
  EXPECT_TRUE(std::get<nlohmann::json>(call("import_files", {{"paths", nullptr}})).is_null());
  EXPECT_EQ(shell.file_dialogs.size(), 1u);

  shell.folder_answer = outside;
  EXPECT_EQ(std::get<nlohmann::json>(call("choose_folder", {{"images", false}})), outside.string());
  // The chosen folder is also kept in the store, not only sent back as the reply.
  EXPECT_EQ(store.folder_copy(), outside);

  // 80 binds as a number and is refused by the command itself. 150 is a percentage and reaches the
  // shell as the factor 1.5.
  EXPECT_EQ(failure_text(call("zoom", {{"value", 80}})), "Invalid zoom");
  EXPECT_TRUE(std::get<nlohmann::json>(call("zoom", {{"value", 150}})).is_null());
  EXPECT_EQ(shell.zoom_factor, 1.5);
}

}  // namespace
}  // namespace zephlora::testing
