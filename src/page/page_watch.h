#pragma once
// Watches whether the page's web process answers. The window is frameless and the page draws its title
// bar, so a page that stops answering (stuck in a loop, or stopped) leaves the player no way out of its
// own: when it has not answered for a while, the program asks the player, in a dialog of its own, whether
// to wait, to load the page again or to quit. The question goes away by itself when the page answers again.
// This is the rule; the shell feeds it the web view's reports and a timer, and carries out its steps.
#include <chrono>
#include <optional>
#include <string_view>

namespace zephlora {

/// The texts of the question, in the program's own words.
inline constexpr std::string_view page_silent_title = "The page is not responding";
inline constexpr std::string_view page_silent_detail =
    "zephlora's page has stopped answering. Wait for it, load it again, or quit zephlora.";
inline constexpr std::string_view page_silent_wait = "Wait";
inline constexpr std::string_view page_silent_reload = "Reload";
inline constexpr std::string_view page_silent_quit = "Quit";

class PageWatch {
 public:
  using Clock = std::chrono::steady_clock;
  /// How long the page's web process must have gone without answering, after WebKit has called it
  /// unresponsive (which WebKit does some seconds after an unanswered message), before the player is asked;
  /// also how long a "Wait" gives the page before the player is asked again.
  static constexpr std::chrono::seconds patience{5};
  /// How long a load of the page may go unfinished before the player is asked. A web process stopped before
  /// it has connected is not called unresponsive by WebKit for minutes; the embedded page loads in a moment.
  static constexpr std::chrono::seconds load_patience{15};

  /// What the shell does next.
  enum class Step {
    none,
    show_question,
    close_question,
    /// Close the question and end the page's web process; its end then loads the page again, counted as
    /// any end of the page's web process is.
    end_page_process,
    /// Close the question and end the program.
    quit,
  };
  enum class Answer { wait, reload, quit };

  /// The web view's report of whether its web process answers.
  Step responsiveness_changed(bool responsive, Clock::time_point now);
  /// A load of the page has started, or has finished (loaded or failed).
  Step load_started(Clock::time_point now);
  Step load_finished();
  /// The shell's timer, armed for `due()`, has fired (it may be late, or no longer wanted).
  Step time_passed(Clock::time_point now);
  /// The player's answer to the question (closing the dialog counts as "Wait").
  Step answered(Answer answer, Clock::time_point now);
  /// The page's web process has ended, whatever the cause: its successor answers until WebKit says it
  /// does not.
  Step page_process_ended();

  /// When the question is to be shown, while the page does not answer and no question is shown.
  std::optional<Clock::time_point> due() const;
  bool question_shown() const { return state_ == State::asking; }

 private:
  enum class State {
    watching,
    asking,   // the question is shown
    leaving,  // the player chose to reload or quit; waits for the process's end
  };
  bool answering() const { return !silent_since_ && !loading_since_; }
  /// Closes the question once the page answers again.
  Step settle();

  State state_ = State::watching;
  std::optional<Clock::time_point> silent_since_;   // WebKit calls the process unresponsive
  std::optional<Clock::time_point> loading_since_;  // a load that has not finished
  std::optional<Clock::time_point> waited_until_;   // the player chose to wait until then
};

}  // namespace zephlora
