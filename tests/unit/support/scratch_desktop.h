#pragma once
// A desktop of the test's own for opening web addresses: XDG folders that hold only what the test puts
// there (so GIO finds the default browser the test registers, or none) and a folder of programs that
// can stand first on PATH. GIO reads the desktop's handler settings once per process, so a case that
// opens an address runs in a fresh process of the test binary (`in_own_process`).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "scoped_environment.h"
#include "temp_folder.h"

namespace zephlora::testing {

/// A shell script of the given body, executable.
inline void make_program(const std::filesystem::path& program, const std::string& body) {
  write_file(program, "#!/bin/sh\n" + body + "\n");
  ::chmod(program.c_str(), 0755);
}

/// The XDG variables point at the desktop's folders while it exists; the old values come back after.
struct ScratchDesktop {
  TempFolder folder;
  ScopedEnvironment environment;
  /// where the browser and the programs write what they were given
  std::filesystem::path log = folder / "log";
  /// programs for PATH (`use_own_path`)
  std::filesystem::path programs = folder / "bin";

  ScratchDesktop() {
    std::filesystem::create_directories(folder / "data" / "applications");
    std::filesystem::create_directories(folder / "config");
    std::filesystem::create_directories(folder / "empty");
    std::filesystem::create_directories(programs);
    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", folder / "data"},
                                      {"XDG_DATA_DIRS", folder / "empty"},
                                      {"XDG_CONFIG_HOME", folder / "config"},
                                      {"XDG_CONFIG_DIRS", folder / "empty"}}) {
      environment.set(name, value.string());
    }
  }

  /// A default browser for https addresses that logs its address, stays open while the desktop's folder
  /// exists (two minutes at most) and logs "closed" when it ends before that.
  void register_browser() {
    const auto browser = folder / "browser";
    const std::string quoted_folder = "'" + folder.path().string() + "'";
    make_program(browser, "echo \"$1\" >> '" + log.string() + "'\ni=0\nwhile [ $i -lt 1200 ]; do\n  [ -d " +
                              quoted_folder + " ] || exit 0\n  /bin/sleep 0.1\n  i=$((i + 1))\ndone\necho closed >> '" +
                              log.string() + "'");
    write_file(folder / "data" / "applications" / "test-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + browser.string() +
                   " %u\nMimeType=x-scheme-handler/https;\n");
    write_file(folder / "config" / "mimeapps.list",
               "[Default Applications]\nx-scheme-handler/https=test-browser.desktop\n");
  }

  /// A program in `programs` that logs its name and arguments, runs `then` and exits with `status`.
  void add_program(const std::string& name, int status, const std::string& then = "") {
    make_program(programs / name,
                 "echo \"" + name + " $*\" >> '" + log.string() + "'\n" + then + "\nexit " + std::to_string(status));
  }

  /// Shell lines for `add_program` that wait until `release` has been called or the desktop's folder is
  /// gone (two minutes at most).
  std::string until_released() const {
    return "i=0\nwhile [ $i -lt 1200 ] && [ -d '" + folder.path().string() + "' ] && [ ! -e '" +
           (folder / "release").string() + "' ]; do\n  /bin/sleep 0.1\n  i=$((i + 1))\ndone";
  }
  void release() const { write_file(folder / "release", ""); }

  /// Makes `programs` the only folder on PATH.
  void use_own_path() { environment.set("PATH", programs.string()); }

  /// Waits up to 60 s until the log holds `lines` lines; returns what it holds then.
  std::string logged(std::size_t lines = 1) const {
    for (int tick = 0; tick < 600; ++tick) {
      const std::string text = std::filesystem::exists(log) ? read_file(log) : "";
      if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) return text;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::filesystem::exists(log) ? read_file(log) : "";
  }
};

/// Runs `check` in a fresh process of this test binary and expects it to return the empty text; any
/// other text is the failure, shown with the process's standard error. Everything `check` made is gone
/// when it returns.
inline void in_own_process(const std::function<std::string()>& check) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string failure = check();
        if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
        std::fflush(stderr);
        std::_Exit(failure.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace zephlora::testing
