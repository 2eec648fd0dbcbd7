// Handing an address to the desktop's default handler. GIO reads the desktop's handler settings once per
// process, so each case runs in a fresh process of this binary with a desktop of its own.
#include "commands/default_handler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch_desktop.h"

namespace zephlora {
namespace {

using testing::in_own_process;
using testing::ScratchDesktop;

const std::string address = "https://example.org/page";

TEST(DefaultHandler, StartsTheDesktopsBrowserAndDoesNotWaitForIt) {
  in_own_process([]() -> std::string {
    ScratchDesktop desktop;
    desktop.register_browser();
    desktop.add_program("launcher", 0);
    Status opened = open_with_default_handler(address, {{(desktop.programs / "launcher").string()}});
    if (!opened.ok()) return "failed: " + opened.error();
    // The browser is still open: "closed" would follow its address had the call waited for it.
    const std::string logged = desktop.logged();
    return logged == address + "\n" ? "" : "logged: " + logged;
  });
}

TEST(DefaultHandler, WithoutABrowserTheLauncherProgramsServe) {
  in_own_process([]() -> std::string {
    ScratchDesktop desktop;
    desktop.add_program("launcher", 0);
    Status opened = open_with_default_handler(address, {{(desktop.programs / "launcher").string()}});
    if (!opened.ok()) return "failed: " + opened.error();
    const std::string logged = desktop.logged();
    return logged == "launcher " + address + "\n" ? "" : "logged: " + logged;
  });
  in_own_process([]() -> std::string {
    ScratchDesktop desktop;
    Status opened = open_with_default_handler(address, {{(desktop.programs / "missing").string()}});
    if (opened.ok()) return "opened with no launcher to start";
    return opened.error() == "No such file or directory" ? "" : "failed: " + opened.error();
  });
}

TEST(DefaultHandler, ABrowserWhoseProgramIsGoneIsPassedOverForTheLauncherPrograms) {
  in_own_process([]() -> std::string {
    ScratchDesktop desktop;
    desktop.register_browser();
    std::filesystem::remove(desktop.folder / "browser");
    desktop.add_program("launcher", 0);
    Status opened = open_with_default_handler(address, {{(desktop.programs / "launcher").string()}});
    if (!opened.ok()) return "failed: " + opened.error();
    const std::string logged = desktop.logged();
    return logged == "launcher " + address + "\n" ? "" : "logged: " + logged;
  });
}

}  // namespace
}  // namespace zephlora
