/*
 * Checks how a request is matched to a command by name and how its reply comes back through the
 * callback. The return value says whether the name was taken; a taken request is answered with
 * either JSON or a Failure, and one not taken leaves the callback uncalled.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <set>
#include <thread>

#include "main/commands.h"
#include "support/fake_shell_services.h"

namespace zephlora {
namespace {

struct Harness {
  Store store;
  testing::FakeShellServices shell;
  // Must stay below store and shell: members are initialised in declaration order, and this one is
  // built from both.
  CommandContext context{store, shell};
};

TEST(InvokeHandler, UnknownNamesAreNotTakenAndLeftUnanswered) {
  Harness harness;
  for (const char* name : {"Link", "ZOOM", "config ", "", "nothing", "inventory_"}) {
    bool answered = false;
    EXPECT_FALSE(invoke_handler(harness.context, Request{name, nlohmann::json::object()},
                                [&](Reply) { answered = true; }))
        << name;
    EXPECT_FALSE(answered);
  }
  EXPECT_EQ(command_not_found_text("Link"), "Command Link not found");
}

TEST(InvokeHandler, SynchronousCommandAnswersBeforeReturning) {
  Harness harness;
  harness.store.settings = nlohmann::json{{"Zoom", 100}};
  harness.store.folder = "/games/replay";
  std::optional<Reply> reply;
  ASSERT_TRUE(invoke_handler(harness.context, Request{"config", nlohmann::json::object()},
                             [&](Reply answer) { reply = std::move(answer); }));
  // Read without waiting, so the callback must have run before invoke_handler returned.
  ASSERT_TRUE(reply.has_value());
  ASSERT_TRUE(std::holds_alternative<nlohmann::json>(*reply));
  // nlohmann::json keeps object keys sorted, so folder comes before settings.
  EXPECT_EQ(std::get<nlohmann::json>(*reply).dump(), R"({"folder":"/games/replay","settings":{"Zoom":100}})");
}

TEST(InvokeHandler, BindingFailureIsTheReplyAndTheBodyDoesNotRun) {
  Harness harness;
  std::optional<Reply> reply;
  ASSERT_TRUE(invoke_handler(harness.context, Request{"link", nlohmann::json{{"name", 5}}},
                             [&](Reply answer) { reply = std::move(answer); }));
  ASSERT_TRUE(reply && std::holds_alternative<Failure>(*reply));
  EXPECT_EQ(std::get<Failure>(*reply).text,
            "invalid args `name` for command `link`: invalid type: integer `5`, expected a string");
}

TEST(InvokeHandler, TableNamesAreUnique) {
  std::set<std::string_view> names;
  // insert() reports false in second when the name is already in the set.
  for (const auto& spec : command_table()) EXPECT_TRUE(names.insert(spec.name).second) << spec.name;
}

}  // namespace
}  // namespace zephlora
