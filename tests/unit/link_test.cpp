/*
 * Checks that a link name resolves to a fixed address and that the address is handed to the first
 * launcher program able to start. Small shell scripts in a temporary folder stand for the
 * launchers, and the log they append to shows which ran, in what order and with which arguments. A
 * launcher that cannot start is passed over, while one that starts settles the outcome, good or
 * bad. The last test takes the same command through the dispatcher.
 */
#include "main/link.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <future>

#include "build_settings.h"
#include "support/fake_shell_services.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace zephlora {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

/// A shell script that appends its name and arguments to a log and exits with the given status.
std::filesystem::path fake_program(const TempFolder& folder, const std::string& name, int status) {
  const auto program = folder / name;
  // The log lies beside the script, so programs made in one folder share it. $* joins the
  // arguments with blanks.
  write_file(program, "#!/bin/sh\necho \"" + name + " $*\" >> \"" + (folder / "log").string() + "\"\nexit " +
                          std::to_string(status) + "\n");
  ::chmod(program.c_str(), 0755);
  return program;
}

TEST(LinkTable, HoldsExactlyTheThreeNames) {
  EXPECT_EQ(link_address("website"), std::string(build_settings::website_url));
  EXPECT_EQ(link_address("commons"), std::string(build_settings::commons_url));
  EXPECT_EQ(link_address("privacy"), std::string(build_settings::privacy_url));
  EXPECT_TRUE(std::string(build_settings::commons_url).ends_with("/re/add-contents/commons/"));
  // Names match exactly: case, surrounding blanks and shortened forms all count as different.
  for (const char* name : {"Website", "WEBSITE", "website ", " website", "", "web", "source"}) {
    EXPECT_FALSE(link_address(name).has_value()) << name;
  }
}

TEST(Link, UnknownNameStartsNothing) {
  TempFolder folder;
  // This launcher would run and write the log, so a missing log proves that it was not started.
  const auto launcher = fake_program(folder, "launcher", 0);
  Status opened = open_link("Website", {{launcher.string()}});
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), "Unknown link");
  EXPECT_FALSE(std::filesystem::exists(folder / "log"));
}

TEST(Link, FirstLauncherThatStartsDecidesOnSuccess) {
  TempFolder folder;
  const auto first = fake_program(folder, "first", 0);
  const auto second = fake_program(folder, "second", 0);
  ASSERT_TRUE(
      open_link("website", {{(folder / "missing").string()}, {first.string(), "open"}, {second.string()}}).ok());
  // The address is added after the launcher's own arguments. The missing program left no trace,
  // and second is absent because first had already started.
  EXPECT_EQ(read_file(folder / "log"), std::string("first open ") + build_settings::website_url + "\n");
}

TEST(Link, FailingLauncherIsReportedAndNoOtherIsTried) {
  TempFolder folder;
  const auto failing = fake_program(folder, "failing", 3);
  const auto second = fake_program(folder, "second", 0);
  Status opened = open_link("privacy", {{failing.string(), "--flag"}, {second.string()}});
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), "Launcher \"" + failing.string() + "\" \"--flag\" \"" + build_settings::privacy_url +
                                "\" failed with exit status: 3");
  EXPECT_EQ(read_file(folder / "log"), std::string("failing --flag ") + build_settings::privacy_url + "\n");
}

TEST(Link, LaunchersThatCannotStartArePassedOver) {
  TempFolder folder;
  write_file(folder / "not-executable", "#!/bin/sh\nexit 0\n");
  ::chmod((folder / "not-executable").c_str(), 0644);
  Status opened = open_link("commons", {{(folder / "missing").string()}, {(folder / "not-executable").string()}});
  ASSERT_FALSE(opened.ok());
  // With the two launchers swapped below, the text changes too, so it follows the order of the
  // attempts and not the kind of error.
  EXPECT_EQ(opened.error(), "Permission denied");  // the last start error
  opened = open_link("commons", {{(folder / "not-executable").string()}, {(folder / "missing").string()}});
  EXPECT_EQ(opened.error(), "No such file or directory");
}

TEST(Link, LauncherKilledBySignalIsAFailure) {
  TempFolder folder;
  // $$ is the shell's own process id, so the script kills itself and leaves a signal instead of an
  // exit status.
  write_file(folder / "crashing", "#!/bin/sh\nkill -9 $$\n");
  ::chmod((folder / "crashing").c_str(), 0755);
  Status opened = open_address("https://example.org/", {{(folder / "crashing").string()}});
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(),
            "Launcher \"" + (folder / "crashing").string() + "\" \"https://example.org/\" failed with signal: 9");
}

// The launcher programs serve when the desktop names no default handler for web addresses.
TEST(Link, DefaultLaunchersAreXdgOpenThenGioOpenFromPath) {
  const std::string website = build_settings::website_url;
  TempFolder folder;
  testing::ScopedEnvironment environment;
  // With only the temporary folder on PATH, launchers installed on the machine cannot be found.
  // The scripts still run, since they name /bin/sh by its full path and echo is built into the
  // shell.
  environment.set("PATH", folder.path().string());
  fake_program(folder, "gio", 0);
  ASSERT_TRUE(open_address(website).ok());
  EXPECT_EQ(read_file(folder / "log"), std::string("gio open ") + build_settings::website_url + "\n");

  // Both programs now exist. The failure of xdg-open is the result, which shows that it comes
  // first and that gio is not used as a fallback once it has started.
  fake_program(folder, "xdg-open", 4);
  Status opened = open_address(website);
  ASSERT_FALSE(opened.ok());
  EXPECT_TRUE(opened.error().starts_with("Launcher \"xdg-open\" \"")) << opened.error();
  EXPECT_TRUE(opened.error().ends_with("\" failed with exit status: 4")) << opened.error();

  std::filesystem::remove(folder / "xdg-open");
  std::filesystem::remove(folder / "gio");
  EXPECT_EQ(open_address(website).error(), "No such file or directory");
}

TEST(Link, CommandBindsTheNameThroughTheDispatcher) {
  Store store;
  testing::FakeShellServices shell;
  auto reply_of = [&](nlohmann::json arguments) {
    // The command runs off the window's thread and answers from the worker pool.
    std::promise<Reply> reply;
    EXPECT_TRUE(invoke_handler(CommandContext{store, shell}, Request{"link", std::move(arguments)},
                               [&](Reply answer) { reply.set_value(std::move(answer)); }));
    // The future may be taken after the answer has arrived, because the promise keeps the value
    // until then.
    auto answer = reply.get_future();
    EXPECT_EQ(answer.wait_for(std::chrono::minutes(2)), std::future_status::ready);
    // Every request below is meant to fail; std::get would throw on a JSON reply.
    return std::get<Failure>(answer.get()).text;
  };
  // The first two requests fail while their arguments are bound. The third binds, so its text
  // comes from the link lookup itself.
  EXPECT_EQ(reply_of(nlohmann::json::object()),
            "invalid args `name` for command `link`: command link missing required key name");
  EXPECT_EQ(reply_of({{"name", 5}}),
            "invalid args `name` for command `link`: invalid type: integer `5`, expected a string");
  EXPECT_EQ(reply_of({{"name", "Website"}}), "Unknown link");
}

}  // namespace
}  // namespace zephlora
