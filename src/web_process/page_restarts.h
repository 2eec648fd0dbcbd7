#pragma once
// What the host does when the page's web process ends (it crashed, ran out of memory or was ended): it
// loads the page again, a fresh start of the page as a reload gives, and says so on standard error. When
// the reloaded page ends again before it has run for a minute, the host gives up: the fatal "Run zephlora"
// exit, code 101, with the cause on standard error and in a message to the player. An end the player asked
// for (a reload chosen in the question about a page that stopped answering) is no crash: it is not counted.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zephlora {

/// The cause of the fatal "Run zephlora" exit when one of the page's processes ends before it has finished
/// starting, or cannot be started; WebKit's own message follows it after a colon and a blank. WebKit ends the
/// program with the same message whether the process was the page's web process or its network process, so
/// the line names both.
inline constexpr std::string_view page_start_failure_cause = "The page's web or network process could not start";

/// Why the page's web process ended, as the web view reports it.
enum class PageEnd { crashed, out_of_memory, ended };

/// The rule over one window's page, fed with the page's loads and ends in the order they happen.
class PageRestarts {
 public:
  using Clock = std::chrono::steady_clock;
  /// How long a reloaded page must have run, counted from the end of its loading, for its next end to be
  /// met with another reload.
  static constexpr std::chrono::seconds settle_time{60};

  enum class Action { reload, give_up };

  /// The page has finished loading.
  void page_loaded(Clock::time_point now);
  /// The player chose to load the page again: the next end of its web process is that choice.
  void player_reloads() { player_reload_ = true; }
  /// The page's web process has ended: reload, unless a reloaded page ended before it had run for
  /// `settle_time` (or before it had finished loading). The end the player chose always reloads, and leaves
  /// the count of earlier ends as it was.
  Action page_ended(Clock::time_point now);

 private:
  bool player_reload_ = false;
  bool reloaded_ = false;
  std::optional<Clock::time_point> loaded_at_;
};

/// The line on standard error when the page is loaded again, e.g. "The page's web process crashed:
/// loading the page again" and a line end.
std::string page_reload_line(PageEnd end);

/// The cause of the fatal "Run zephlora" exit when the host gives up, e.g. "The page's web process crashed
/// again before the reloaded page had run for a minute".
std::string page_give_up_cause(PageEnd end);

}  // namespace zephlora
