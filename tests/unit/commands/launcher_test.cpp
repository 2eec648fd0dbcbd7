// The launcher programs that open an address when the desktop names no default handler: tried in turn
// until one starts, which is waited for and decides the outcome.
#include "commands/launcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/scratch_desktop.h"

namespace zephlora {
namespace {

using testing::read_file;
using testing::ScratchDesktop;
using testing::write_file;

const std::string address = "https://example.org/page";

TEST(Launcher, FirstLauncherThatStartsDecidesOnSuccess) {
  ScratchDesktop desktop;
  desktop.add_program("first", 0);
  desktop.add_program("second", 0);
  const auto& bin = desktop.programs;
  ASSERT_TRUE(
      open_address(address,
                   {{(bin / "missing").string()}, {(bin / "first").string(), "open"}, {(bin / "second").string()}})
          .ok());
  EXPECT_EQ(read_file(desktop.log), "first open " + address + "\n");
}

TEST(Launcher, FailingLauncherIsReportedAndNoOtherIsTried) {
  ScratchDesktop desktop;
  desktop.add_program("failing", 3);
  desktop.add_program("second", 0);
  const auto failing = desktop.programs / "failing";
  Status opened = open_address(address, {{failing.string(), "--flag"}, {(desktop.programs / "second").string()}});
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(),
            "Launcher \"" + failing.string() + "\" \"--flag\" \"" + address + "\" failed with exit status: 3");
  EXPECT_EQ(read_file(desktop.log), "failing --flag " + address + "\n");
}

TEST(Launcher, LaunchersThatCannotStartArePassedOver) {
  ScratchDesktop desktop;
  const auto not_executable = desktop.programs / "not-executable";
  const auto missing = desktop.programs / "missing";
  write_file(not_executable, "#!/bin/sh\nexit 0\n");
  ::chmod(not_executable.c_str(), 0644);
  Status opened = open_address(address, {{missing.string()}, {not_executable.string()}});
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), "Permission denied");  // the last start error
  opened = open_address(address, {{not_executable.string()}, {missing.string()}});
  EXPECT_EQ(opened.error(), "No such file or directory");
}

TEST(Launcher, LauncherKilledBySignalIsAFailure) {
  ScratchDesktop desktop;
  desktop.add_program("crashing", 0, "kill -9 $$");
  const auto crashing = desktop.programs / "crashing";
  Status opened = open_address(address, {{crashing.string()}});
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), "Launcher \"" + crashing.string() + "\" \"" + address + "\" failed with signal: 9");
}

/// The parent of a process, from its "stat" (0 when it has gone).
pid_t parent_of(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  return static_cast<pid_t>(std::stol(text.substr(text.find(' ', close + 2) + 1)));
}

TEST(Launcher, ALauncherRunningInTheForegroundIsNotBelowTheProgramAndIsStillWaitedFor) {
  ScratchDesktop desktop;
  // A descriptor of the program's that the launcher, and what waits for it, must not hold on to.
  const auto held = desktop.folder / "held-open";
  write_file(held, "");
  // Above the few that the launcher's start itself uses.
  const int opened_fd = ::open(held.c_str(), O_RDONLY);
  const int held_fd = ::fcntl(opened_fd, F_DUPFD, 100);
  ::close(opened_fd);
  // As xdg-open runs a browser and waits for it: this one logs its pid and how many descriptors of the
  // program it and its parent hold, then waits until released.
  desktop.add_program("foreground", 0,
                      "echo $$ >> '" + desktop.log.string() +
                          "'\necho held $(ls -l /proc/$$/fd /proc/$PPID/fd | grep -c '" + held.string() + "') >> '" +
                          desktop.log.string() + "'\n" + desktop.until_released());
  Status opened = Failure{"not yet"};
  std::thread link([&] { opened = open_address(address, {{(desktop.programs / "foreground").string()}}); });
  const std::string logged = desktop.logged(3);
  const pid_t launcher = static_cast<pid_t>(std::stol(logged.substr(logged.find('\n') + 1)));
  EXPECT_NE(logged.find("\nheld 0\n"), std::string::npos) << logged;
  bool below = false;
  for (pid_t process = launcher; process > 1; process = parent_of(process)) below = below || process == ::getpid();
  EXPECT_FALSE(below) << "the launcher runs below the program";
  desktop.release();
  link.join();
  EXPECT_TRUE(opened.ok()) << "its exit status still decides";
  ::close(held_fd);
}

TEST(Launcher, DefaultLaunchersAreXdgOpenThenGioOpenFromPath) {
  ScratchDesktop desktop;
  desktop.use_own_path();
  desktop.add_program("gio", 0);
  ASSERT_TRUE(open_address(address).ok());
  EXPECT_EQ(read_file(desktop.log), "gio open " + address + "\n");

  desktop.add_program("xdg-open", 4);
  Status opened = open_address(address);
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error(), "Launcher \"xdg-open\" \"" + address + "\" failed with exit status: 4");

  std::filesystem::remove(desktop.programs / "xdg-open");
  std::filesystem::remove(desktop.programs / "gio");
  EXPECT_EQ(open_address(address).error(), "No such file or directory");
}

}  // namespace
}  // namespace zephlora
