#pragma once
// Start-up of the host, the parts that need no GTK. The steps of start-up are listed once, numbered in
// their order, where they run: `host_main` in src/shell/main.cpp.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/fatal_exit.h"
#include "base/profile_environment.h"
#include "commands/store.h"
#include "host/startup_folders.h"
#include "threads/context_thread.h"

namespace zephlora {

inline constexpr std::string_view smoke_argument = "--native-smoke";
inline constexpr std::string_view journal_profile_message = "Open journal profile";
inline constexpr std::string_view run_failure_message = "Run zephlora";

/// True only when some argument (the program's path included) is exactly "--native-smoke" and a
/// data-folder override is set.
bool smoke_flag(int argc, const char* const* argv);

/// open_journal_profile with this process's environment; on failure writes
/// `Open journal profile: "<reason>"` to standard error and exits with code 101.
std::unique_ptr<Store> open_journal_profile_or_exit();

/// The cause of "Run zephlora" when no display can be opened, naming the display variables that were
/// set (`display` is DISPLAY's value, `wayland_display` WAYLAND_DISPLAY's), e.g.
/// "Cannot open a display: DISPLAY and WAYLAND_DISPLAY are not set".
std::string display_failure_cause(const std::optional<std::string>& display,
                                  const std::optional<std::string>& wayland_display);

}  // namespace zephlora
