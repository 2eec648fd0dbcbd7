/*
 * Decides between reloading and giving up from two remembered facts, whether a reload was already
 * made and when the current page finished loading, and words the messages for both outcomes.
 */
#include "web_process/page_restarts.h"

#include <string_view>
#include <utility>

namespace zephlora {
namespace {

std::string_view what_happened(PageEnd end) {
  switch (end) {
    case PageEnd::crashed:
      return "crashed";
    case PageEnd::out_of_memory:
      return "ran out of memory";
    case PageEnd::ended:
      return "was ended";
  }
  return "ended";
}

}  // namespace

void PageRestarts::page_loaded(Clock::time_point now) { loaded_at_ = now; }

PageRestarts::Action PageRestarts::page_ended(Clock::time_point now) {
  // The exchange uses up the player's choice, so it excuses one end only; reloaded_ stays
  // untouched.
  if (std::exchange(player_reload_, false)) {
    loaded_at_.reset();
    return Action::reload;
  }
  // A page that never finished loading is not settled. After a reload, an end 59 s after loading
  // gives up, one at 60 s reloads.
  const bool settled = loaded_at_ && now - *loaded_at_ >= settle_time;
  if (reloaded_ && !settled) return Action::give_up;
  reloaded_ = true;
  loaded_at_.reset();
  return Action::reload;
}

std::string page_reload_line(PageEnd end) {
  return "The page's web process " + std::string(what_happened(end)) + ": loading the page again\n";
}

std::string page_give_up_cause(PageEnd end) {
  static_assert(PageRestarts::settle_time == std::chrono::minutes(1), "the text names the settle time");
  return "The page's web process " + std::string(what_happened(end)) +
         " again before the reloaded page had run for a minute";
}

}  // namespace zephlora
