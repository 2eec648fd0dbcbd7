// The dispatcher: names it does not take, how each kind of command answers, and the program's table of
// commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "host/command_table.h"
#include "support/fake_shell_services.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

// The context is built from the two members above it and members are initialised in the order of
// declaration, so it must stay last.
struct Harness {
  Store store;
  testing::FakeShellServices shell;
  CommandContext context{store, shell};
};

// Names must match exactly: a capital letter, a trailing space or a mere prefix is refused. A
// false return leaves the responder uncalled, so the caller still owes the page an answer.
TEST(InvokeHandler, UnknownNamesAreNotTakenAndLeftUnanswered) {
  Harness harness;
  for (const char* name : {"Link", "ZOOM", "config ", "", "nothing", "inventory_"}) {
    bool answered = false;
    EXPECT_FALSE(invoke_handler(harness.context, Request{name, nlohmann::json::object()}, [&](Reply) {
      answered = true;
    })) << name;
    EXPECT_FALSE(answered);
  }
  EXPECT_EQ(command_not_found_text("Link"), "Command Link not found");
}

TEST(InvokeHandler, SynchronousCommandAnswersBeforeReturning) {
  Harness harness;
  // The store is filled after the context was built, and the reply shows these values, so the
  // context refers to the store and holds no copy.
  harness.store.settings = nlohmann::json{{"Zoom", 100}};
  harness.store.folder = "/games/replay";
  std::optional<Reply> reply;
  // The responder writes to a local by reference, which works because the answer arrives before
  // the call returns.
  ASSERT_TRUE(invoke_handler(harness.context, Request{"config", nlohmann::json::object()},
                             [&](Reply answer) { reply = std::move(answer); }));
  ASSERT_TRUE(reply.has_value());
  ASSERT_TRUE(std::holds_alternative<nlohmann::json>(*reply));
  // nlohmann::json keeps object keys sorted, so "folder" precedes "settings" in the text whatever
  // order the command sets them in.
  EXPECT_EQ(std::get<nlohmann::json>(*reply).dump(), R"({"folder":"/games/replay","settings":{"Zoom":100}})");
}

TEST(InvokeHandler, BindingFailureIsTheReplyAndTheBodyDoesNotRun) {
  Harness harness;
  std::optional<Reply> reply;
  // The call still returns true: the name was taken, and the failure to bind is its answer.
  ASSERT_TRUE(invoke_handler(harness.context, Request{"read_replay", nlohmann::json{{"path", 5}}},
                             [&](Reply answer) { reply = std::move(answer); }));
  ASSERT_TRUE(reply && std::holds_alternative<Failure>(*reply));
  EXPECT_EQ(std::get<Failure>(*reply).text,
            "invalid args `path` for command `read_replay`: invalid type: integer `5`, expected path string");
}

/// The names of the page's map of host commands (web/host/hostCommands.ts): each entry reads
/// `<name>: command<`.
std::set<std::string> names_the_page_calls() {
  const std::string source = testing::read_file(std::filesystem::path(TEST_SOURCE_DIR) / "web/host/hostCommands.ts");
  std::set<std::string> names;
  // An entry needs a line break and exactly two spaces before its name, so deeper nesting or other
  // indentation in the page's source is not matched.
  const std::regex entry(R"(\n  ([a-z_]+): command<)");
  // The iterators point into source and entry, so both must be named objects that outlive the
  // loop.
  for (auto match = std::sregex_iterator(source.begin(), source.end(), entry); match != std::sregex_iterator();
       ++match) {
    names.insert((*match)[1]);
  }
  return names;
}

TEST(InvokeHandler, TableHoldsEachCommandThePageCallsOnceWithABodyOfItsKind) {
  const std::set<std::string> called = names_the_page_calls();
  ASSERT_TRUE(called.contains("config"));  // the page's map was read at all
  std::set<std::string> offered;
  for (const auto& spec : command_table()) {
    // insert gives false in second when the name was already there, which is how a duplicate
    // shows.
    EXPECT_TRUE(offered.insert(std::string(spec.name)).second) << spec.name << " is in the table twice";
    // The kind decides which of the two functions must be set: deferred for Deferred, body for the
    // other kinds.
    EXPECT_TRUE(spec.kind == CommandKind::Deferred ? bool(spec.deferred) : bool(spec.body)) << spec.name;
    EXPECT_TRUE(called.contains(std::string(spec.name))) << spec.name << " is called by no page";
  }
}

TEST(InvokeHandler, CommandsThatWaitForThePlayerOrTheNetworkAreNotSynchronous) {
  // A dialog, the credential store's prompt, a download or another program: none may hold the caller.
  for (std::string_view name :
       {"choose_folder", "import_files", "export_image", "sharing_key", "install_art", "link"}) {
    auto spec = std::ranges::find(command_table(), name, &CommandSpec::name);
    // An assertion that ends the test, since the next check would otherwise dereference the end
    // iterator.
    ASSERT_NE(spec, command_table().end()) << name;
    EXPECT_NE(spec->kind, CommandKind::Synchronous) << name;
  }
}

}  // namespace
}  // namespace zephlora

namespace zephlora {
namespace {

// Collects replies that may come from several threads, in order of arrival, each with the thread
// that gave it. Its responders capture this, so it must outlive every request still unanswered.
struct Answers {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::pair<std::thread::id, Reply>> replies;

  Responder responder() {
    return [this](Reply reply) {
      std::lock_guard lock(mutex);
      replies.emplace_back(std::this_thread::get_id(), std::move(reply));
      // Notified under the lock: a waiting test cannot see the new count, go on and destroy the
      // condition variable before this call is made.
      changed.notify_all();
    };
  }
  // The count is the total since the start, not the number of new replies. The return type is void
  // because ASSERT_TRUE leaves by a plain return.
  void wait_for(std::size_t count) {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::minutes(2), [&] { return replies.size() >= count; }));
  }
};

TEST(Dispatch, AsynchronousCommandAnswersLaterFromAWorker) {
  Harness harness;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // A shared_future, because the vector copies its specs out of the initialiser list and a plain
  // future cannot be copied.
  const std::vector<CommandSpec> table = {
      {"slow", CommandKind::Asynchronous, [released](CommandContext&, const Request& request) -> Reply {
         released.wait();
         return std::get<nlohmann::json>(request.arguments)["echo"];
       }}};
  Answers answers;
  ASSERT_TRUE(
      dispatch_request(table, harness.context, Request{"slow", nlohmann::json{{"echo", 7}}}, answers.responder()));
  // Read without the lock: the only task is blocked until release, so nothing else can touch the
  // list yet.
  EXPECT_TRUE(answers.replies.empty());  // returned before the task ran
  release.set_value();
  answers.wait_for(1);
  EXPECT_NE(answers.replies[0].first, std::this_thread::get_id());
  EXPECT_EQ(std::get<nlohmann::json>(answers.replies[0].second), 7);
}

TEST(Dispatch, SeveralTasksOfOneCommandRunAtOnce) {
  Harness harness;
  // Each task waits until all three have started: this finishes only when they run side by side.
  std::mutex mutex;
  std::condition_variable all_started;
  int started = 0;
  const std::vector<CommandSpec> table = {
      {"meet", CommandKind::Asynchronous, [&](CommandContext&, const Request&) -> Reply {
         std::unique_lock lock(mutex);
         ++started;
         all_started.notify_all();
         // Waiting gives up the mutex, which lets the next task enter and count itself. The third
         // finds started at 3 and passes at once; run one after another, the first would see 1
         // until the time ran out and answer false.
         bool met = all_started.wait_for(lock, std::chrono::minutes(2), [&] { return started == 3; });
         return nlohmann::json(met);
       }}};
  Answers answers;
  for (int request = 0; request < 3; ++request) {
    ASSERT_TRUE(
        dispatch_request(table, harness.context, Request{"meet", nlohmann::json::object()}, answers.responder()));
  }
  // The tasks use the mutex, the counter and answers by reference, so all three replies must be in
  // before these locals go.
  answers.wait_for(3);
  for (auto& [thread, reply] : answers.replies) EXPECT_EQ(std::get<nlohmann::json>(reply), true);
}

// A deferred command gets the responder itself and may keep it past its return. The nullptr in
// each spec fills the place of the body, which this kind does not use.
TEST(Dispatch, DeferredCommandStartsOnTheCallingThreadAndAnswersWhenItsWorkEnds) {
  Harness harness;
  std::thread::id started_on;
  Responder pending;
  const std::vector<CommandSpec> table = {
      {"deferred", CommandKind::Deferred, nullptr,
       [&](CommandContext&, const Request&, Responder respond) {
         started_on = std::this_thread::get_id();
         pending = std::move(respond);  // the work it started answers later
       }},
      {"deferred_throws", CommandKind::Deferred, nullptr,
       [](CommandContext&, const Request&, Responder) { throw std::runtime_error("no keyring"); }}};
  Answers answers;
  ASSERT_TRUE(
      dispatch_request(table, harness.context, Request{"deferred", nlohmann::json::object()}, answers.responder()));
  EXPECT_EQ(started_on, std::this_thread::get_id());
  EXPECT_TRUE(answers.replies.empty());
  ASSERT_TRUE(pending);
  pending(nlohmann::json("key"));
  answers.wait_for(1);
  EXPECT_EQ(std::get<nlohmann::json>(answers.replies[0].second), "key");

  ASSERT_TRUE(dispatch_request(table, harness.context, Request{"deferred_throws", nlohmann::json::object()},
                               answers.responder()));
  // Two, because the first command's reply is still in the list; the failure is therefore at index
  // 1.
  answers.wait_for(2);
  EXPECT_EQ(std::get<Failure>(answers.replies[1].second).text, "no keyring");
}

// The synchronous reply is in the list before the second request is sent, which fixes the indexes
// below. The parser's message is the library's own wording, so it is only checked not to be empty.
TEST(Dispatch, AnExceptionInABodyBecomesItsFailureText) {
  Harness harness;
  const std::vector<CommandSpec> table = {
      {"throws", CommandKind::Synchronous,
       [](CommandContext&, const Request&) -> Reply { return nlohmann::json::parse("{"); }},
      {"throws_later", CommandKind::Asynchronous,
       [](CommandContext&, const Request&) -> Reply { throw std::runtime_error("disk on fire"); }}};
  Answers answers;
  ASSERT_TRUE(
      dispatch_request(table, harness.context, Request{"throws", nlohmann::json::object()}, answers.responder()));
  ASSERT_TRUE(
      dispatch_request(table, harness.context, Request{"throws_later", nlohmann::json::object()}, answers.responder()));
  answers.wait_for(2);
  ASSERT_TRUE(std::holds_alternative<Failure>(answers.replies[0].second));
  EXPECT_FALSE(std::get<Failure>(answers.replies[0].second).text.empty());
  EXPECT_EQ(std::get<Failure>(answers.replies[1].second).text, "disk on fire");
}

}  // namespace
}  // namespace zephlora
