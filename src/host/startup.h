#pragma once
// Start-up of the host, the parts that need no GTK. The shell's main (src/shell/main.cpp) wires them in
// this order:
//
//   1. bool smoke = smoke_flag(argc, argv);
//   2. create the application (shell::Application, application id "org.kestrava.tracker"; its
//      GtkApplication is built in step 7) and set the setup and page-load hooks, each with its own
//      copy of `smoke`; the setup hook, which only a first instance runs, also has the data folder's
//      stale temporaries swept off the window's thread (remove_stale_temporaries_of_data_folder);
//   3. the single-instance hand-over (focus_main_window) is the Application's own - it takes effect
//      when the application is registered in step 7;
//   4. std::unique_ptr<Store> store = open_journal_profile_or_exit();
//      (data folder, "imports", replay folder, settings; fatal "Open journal profile" exit 101)
//   5. keep the Store for the whole run and route every page request to
//      invoke_handler(CommandContext{*store, shell}, request, responder); when it returns false answer
//      Failure{command_not_found_text(name)};
//   6. assemble_context_on_thread([&] { ...the window's configuration, a check that the embedded page
//      is present, the page's security policy... });
//      (8 MiB stack; fatal exits as start-up requires)
//   7. open the display, register and run the application; a display that cannot be opened
//      (display_failure_cause) or a registration failure ends with
//      fatal_exit(run_failure_message, <the shell's error text>); a second instance exits 0.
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
