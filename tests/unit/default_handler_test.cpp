// Handing an address to the desktop's default handler. GIO reads the desktop's handler settings once per
// process, so each case runs in a fresh process of this binary with XDG folders of its own, which the case
// removes itself before it ends (the child process ends without destructors).
#include "main/default_handler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <system_error>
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
  std::filesystem::path release = folder / "release";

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

  /// A default browser that logs its address and stays open until `release` exists (or the folder is
  /// gone); after two minutes it gives up and logs that. Its output does not hold the test's.
  void register_browser() {
    const auto browser = folder / "browser";
    make_program(browser, "exec > /dev/null 2>&1\necho \"$1\" >> '" + log.string() +
                              "'\nfor _ in $(seq 1 1200); do\n  [ -e '" + release.string() + "' ] || [ ! -d '" +
                              folder.path().string() + "' ] && exit 0\n  sleep 0.1\ndone\necho 'not released' >> '" +
                              log.string() + "'");
    write_file(folder / "data" / "applications" / "test-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + browser.string() +
                   " %u\nMimeType=x-scheme-handler/https;\n");
    write_file(folder / "config" / "mimeapps.list",
               "[Default Applications]\nx-scheme-handler/https=test-browser.desktop\n");
  }

  /// Waits up to two minutes for the log to hold a line.
  std::string logged() const {
    for (int tick = 0; tick < 1200 && !std::filesystem::exists(log); ++tick)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return std::filesystem::exists(log) ? read_file(log) : "";
  }

  /// Ends the case's process: removes the folder (no destructor runs) and exits 0 when it passed.
  [[noreturn]] void end(bool passed) const {
    std::error_code ignored;
    std::filesystem::remove_all(folder.path(), ignored);
    std::_Exit(passed ? 0 : 1);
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
        desktop.register_browser();
        make_program(desktop.folder / "launcher", "echo launcher >> '" + desktop.log.string() + "'");
        // The browser stays open until released below: the call must return before that.
        Status opened = open_with_default_handler(address, {{(desktop.folder / "launcher").string()}});
        const bool handed_over = opened.ok() && desktop.logged() == std::string(address) + "\n";
        write_file(desktop.release, "");
        desktop.end(handed_over);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DefaultHandler, WithoutABrowserTheLauncherProgramsServe) {
  EXPECT_EXIT(
      {
        Desktop desktop;
        make_program(desktop.folder / "launcher", "echo \"launcher $1\" >> '" + desktop.log.string() + "'");
        Status opened = open_with_default_handler(address, {{(desktop.folder / "launcher").string()}});
        desktop.end(opened.ok() && desktop.logged() == std::string("launcher ") + address + "\n");
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        Desktop desktop;
        Status opened = open_with_default_handler(address, {{(desktop.folder / "missing").string()}});
        desktop.end(!opened.ok() && opened.error() == "No such file or directory");
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DefaultHandler, ABrowserWhoseProgramIsGoneIsPassedOverForTheLauncherPrograms) {
  EXPECT_EXIT(
      {
        Desktop desktop;
        desktop.register_browser();
        std::filesystem::remove(desktop.folder / "browser");
        make_program(desktop.folder / "launcher", "echo \"launcher $1\" >> '" + desktop.log.string() + "'");
        Status opened = open_with_default_handler(address, {{(desktop.folder / "launcher").string()}});
        desktop.end(opened.ok() && desktop.logged() == std::string("launcher ") + address + "\n");
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zephlora
