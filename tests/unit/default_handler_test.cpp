// Handing an address to the desktop's default handler. GIO reads the desktop's handler settings once per
// process, so each case runs in a fresh process of this binary with XDG folders of its own.
#include "main/default_handler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/temp_folder.h"

namespace zephlora {
namespace {

using testing::read_file;
using testing::TempFolder;
using testing::write_file;

constexpr const char* address = "https://example.org/page";

void make_program(const std::filesystem::path& program, const std::string& body) {
  write_file(program, "#!/bin/sh\n" + body + "\n");
  ::chmod(program.c_str(), 0755);
}

/// A desktop whose XDG folders hold only what the case puts there; the launcher programs log to `log`.
struct Desktop {
  TempFolder folder;
  std::filesystem::path log = folder / "log";

  Desktop() {
    std::filesystem::create_directories(folder / "data" / "applications");
    std::filesystem::create_directories(folder / "config");
    std::filesystem::create_directories(folder / "empty");
    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", folder / "data"},
                                      {"XDG_DATA_DIRS", folder / "empty"},
                                      {"XDG_CONFIG_HOME", folder / "config"},
                                      {"XDG_CONFIG_DIRS", folder / "empty"}}) {
      ::setenv(name, value.c_str(), 1);
    }
  }

  /// A default browser that logs its address and stays open for `seconds`.
  void register_browser(int seconds) {
    const auto browser = folder / "browser";
    make_program(browser, "echo \"$1\" >> '" + log.string() + "'\nexec sleep " + std::to_string(seconds));
    write_file(folder / "data" / "applications" / "test-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + browser.string() +
                   " %u\nMimeType=x-scheme-handler/https;\n");
    write_file(folder / "config" / "mimeapps.list",
               "[Default Applications]\nx-scheme-handler/https=test-browser.desktop\n");
  }

  /// Waits up to 5 s for the log to appear; its text, or "" when it never does.
  std::string logged() const {
    for (int tick = 0; tick < 50 && !std::filesystem::exists(log); ++tick)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return std::filesystem::exists(log) ? read_file(log) : "";
  }
};

class DefaultHandler : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(DefaultHandler, StartsTheDesktopsBrowserAndDoesNotWaitForIt) {
  EXPECT_EXIT(
      {
        Desktop desktop;
        desktop.register_browser(30);
        make_program(desktop.folder / "launcher", "echo launcher >> '" + desktop.log.string() + "'");
        const auto started = std::chrono::steady_clock::now();
        Status opened = open_with_default_handler(address, {{(desktop.folder / "launcher").string()}});
        const auto took = std::chrono::steady_clock::now() - started;
        const bool handed_over = opened.ok() && took < std::chrono::seconds(10);
        std::_Exit(handed_over && desktop.logged() == std::string(address) + "\n" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DefaultHandler, WithoutABrowserTheLauncherProgramsServe) {
  EXPECT_EXIT(
      {
        Desktop desktop;
        make_program(desktop.folder / "launcher", "echo \"launcher $1\" >> '" + desktop.log.string() + "'");
        Status opened = open_with_default_handler(address, {{(desktop.folder / "launcher").string()}});
        std::_Exit(opened.ok() && desktop.logged() == std::string("launcher ") + address + "\n" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        Desktop desktop;
        Status opened = open_with_default_handler(address, {{(desktop.folder / "missing").string()}});
        std::_Exit(!opened.ok() && opened.error() == "No such file or directory" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DefaultHandler, ABrowserWhoseProgramIsGoneIsPassedOverForTheLauncherPrograms) {
  EXPECT_EXIT(
      {
        Desktop desktop;
        desktop.register_browser(0);
        std::filesystem::remove(desktop.folder / "browser");
        make_program(desktop.folder / "launcher", "echo \"launcher $1\" >> '" + desktop.log.string() + "'");
        Status opened = open_with_default_handler(address, {{(desktop.folder / "launcher").string()}});
        std::_Exit(opened.ok() && desktop.logged() == std::string("launcher ") + address + "\n" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zephlora
