// The command `link` as the program runs it, through the dispatcher: the name's address goes to the
// desktop's default browser, or to the launcher programs on PATH when the desktop names none, from a
// task that leaves its pool thread meanwhile. Opening an address asks GIO, which reads the desktop's
// handler settings once per process: those cases run in a fresh process with a desktop of their own.
#include "commands/link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "build_settings.h"
#include "host/command_table.h"
#include "support/fake_shell_services.h"
#include "support/scratch_desktop.h"
#include "threads/worker_pool.h"

namespace zephlora {
namespace {

using testing::in_own_process;
using testing::ScratchDesktop;

TEST(LinkTable, HoldsExactlyTheThreeNames) {
  EXPECT_EQ(link_address("website"), std::string(build_settings::website_url));
  EXPECT_EQ(link_address("commons"), std::string(build_settings::commons_url));
  EXPECT_EQ(link_address("privacy"), std::string(build_settings::privacy_url));
  EXPECT_TRUE(std::string(build_settings::commons_url).ends_with("/re/add-contents/commons/"));
  for (const char* name : {"Website", "WEBSITE", "website ", " website", "", "web", "source"}) {
    EXPECT_FALSE(link_address(name).has_value()) << name;
  }
}

/// Sends `link` requests through the program's dispatcher; their replies arrive from the worker pool.
struct Links {
  Store store;
  testing::FakeShellServices shell;

  std::future<Reply> send(nlohmann::json arguments) {
    auto reply = std::make_shared<std::promise<Reply>>();
    auto answer = reply->get_future();
    invoke_handler(CommandContext{store, shell}, Request{"link", std::move(arguments)},
                   [reply](Reply given) { reply->set_value(std::move(given)); });
    return answer;
  }

  /// The reply as text: "null" for success, else the failure text; "no reply" after a minute.
  static std::string text(std::future<Reply>& answer) {
    if (answer.wait_for(std::chrono::minutes(1)) != std::future_status::ready) return "no reply";
    Reply reply = answer.get();
    if (auto* failure = std::get_if<Failure>(&reply)) return failure->text;
    return std::get<nlohmann::json>(reply).dump();
  }

  std::string open(const std::string& name) {
    auto answer = send({{"name", name}});
    return text(answer);
  }
};

TEST(Link, BindingFailuresAreTheReply) {
  Links links;
  auto missing = links.send(nlohmann::json::object());
  EXPECT_EQ(Links::text(missing), "invalid args `name` for command `link`: command link missing required key name");
  auto number = links.send({{"name", 5}});
  EXPECT_EQ(Links::text(number),
            "invalid args `name` for command `link`: invalid type: integer `5`, expected a string");
}

TEST(Link, EachNameOpensItsAddressInTheDesktopsBrowserAndOtherNamesNothing) {
  in_own_process([]() -> std::string {
    ScratchDesktop desktop;
    desktop.register_browser();
    desktop.add_program("xdg-open", 0);  // not used while the desktop names a browser
    desktop.use_own_path();
    Links links;
    std::string expected;
    std::size_t lines = 0;
    for (const char* name : {"website", "commons", "privacy"}) {
      if (std::string reply = links.open(name); reply != "null") return std::string(name) + " answered " + reply;
      expected += *link_address(name) + "\n";
      if (std::string logged = desktop.logged(++lines); logged != expected) return "logged: " + logged;
    }
    for (const char* name : {"Website", "", "source"}) {
      if (std::string reply = links.open(name); reply != "Unknown link") return "'" + std::string(name) + "': " + reply;
    }
    // Nothing more has started: the browser's log holds the three addresses and nothing else.
    std::string logged = testing::read_file(desktop.log);
    return logged == expected ? "" : "after the unknown names, logged: " + logged;
  });
}

TEST(Link, WithoutADesktopBrowserTheLauncherProgramOpensItOrItsFailureIsTheReply) {
  in_own_process([]() -> std::string {
    ScratchDesktop desktop;
    desktop.add_program("xdg-open", 0);
    desktop.use_own_path();
    Links links;
    if (std::string reply = links.open("privacy"); reply != "null") return "privacy answered " + reply;
    const std::string address = build_settings::privacy_url;
    if (std::string logged = desktop.logged(); logged != "xdg-open " + address + "\n") return "logged: " + logged;

    desktop.add_program("xdg-open", 4);
    const std::string expected = "Launcher \"xdg-open\" \"" + address + "\" failed with exit status: 4";
    std::string reply = links.open("privacy");
    return reply == expected ? "" : "a failing launcher answered " + reply;
  });
}

// A launcher program may wait until the browser ends; the links waiting for theirs must leave the pool's
// threads to the other commands.
TEST(Link, LinksWaitingForTheirLauncherDoNotHoldThePoolsThreads) {
  in_own_process([]() -> std::string {
    ScratchDesktop desktop;
    desktop.add_program("xdg-open", 0, desktop.until_released());
    desktop.use_own_path();
    Links links;
    std::vector<std::future<Reply>> waiting;
    for (unsigned index = 0; index < worker_pool_size() + 1; ++index)
      waiting.push_back(links.send({{"name", "website"}}));

    auto ran = std::make_shared<std::promise<void>>();
    spawn_task([ran] { ran->set_value(); });
    const bool served = ran->get_future().wait_for(std::chrono::minutes(1)) == std::future_status::ready;
    desktop.release();
    if (!served) return "a task queued behind the waiting links did not run";
    for (auto& answer : waiting) {
      if (std::string reply = Links::text(answer); reply != "null") return "a released link answered " + reply;
    }
    return "";
  });
}

}  // namespace
}  // namespace zephlora
