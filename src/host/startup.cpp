/*
 * Recognises a self-test run, opens the store or ends the process, and words the error for a
 * missing display. The three functions share no state. Each works from its arguments or from the
 * process's environment.
 */
#include "host/startup.h"

#include "base/error_text.h"

namespace zephlora {

bool smoke_flag(int argc, const char* const* argv) {
  for (int index = 0; index < argc; ++index) {
    if (argv[index] != nullptr && argv[index] == smoke_argument) return data_dir_override().has_value();
  }
  return false;
}

std::unique_ptr<Store> open_journal_profile_or_exit() {
  auto store = open_journal_profile(system_profile_environment());
  if (!store) fatal_exit(journal_profile_message, journal_profile_cause(store.error()));
  // Reached with a store present, because fatal_exit ends the process; value() relies on that.
  return std::move(store).value();
}

std::string display_failure_cause(const std::optional<std::string>& display,
                                  const std::optional<std::string>& wayland_display) {
  // Presence decides what is named, so a variable set to an empty text is still reported as set.
  std::string cause = "Cannot open a display: ";
  if (!display && !wayland_display) return cause + "DISPLAY and WAYLAND_DISPLAY are not set";
  if (display) cause += "DISPLAY is " + quoted_text(*display);
  if (display && wayland_display) cause += ", ";
  if (wayland_display) cause += "WAYLAND_DISPLAY is " + quoted_text(*wayland_display);
  return cause;
}

}  // namespace zephlora
