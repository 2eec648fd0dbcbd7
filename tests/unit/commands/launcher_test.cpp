// The launcher programs that open an address when the desktop names no default handler: tried in turn
// until one starts, which is waited for and decides the outcome.
#include "commands/launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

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
