#pragma once
// Watches whether the page's web process answers. The window is frameless and the page draws its title
// bar, so a page that stops answering (stuck in a loop, or stopped) leaves the player no way out of its
// own: when it has not answered for a while, the program asks the player, in a dialog of its own, whether
// to wait, to load the page again or to quit. The question goes away by itself when the page answers again.
//
// The program asks the page itself whenever the player acts on the window (a press, a release, a key, a
// scroll) and the page has not been asked within `ask_interval`: a message that the page's web process
// answers at once from its main thread, where the page's script runs. Nothing is sent while the window sits
// untouched. WebKit's own report of an unanswered process is one more input, and a load the program asked
// for must finish within `load_patience`.
//
// This is the rule; the shell feeds it the player's input, the page's answers, the web view's reports and a
// timer, and carries out its steps.
#include <chrono>
#include <cstdint>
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
  /// How long the page may leave the program's question unanswered, or go on after WebKit has called it
  /// unresponsive, before the player is asked; also how long a "Wait" gives the page before the player is
  /// asked again.
  static constexpr std::chrono::seconds patience{5};
  /// How long a load of the page, counted from when the program asked for it, may go unfinished before the
  /// player is asked. A web process stopped before it has connected is not called unresponsive by WebKit for
  /// minutes and never reports that the load started; the embedded page loads in a moment.
  static constexpr std::chrono::seconds load_patience{15};
  /// The player's input asks the page again only when it was last asked at least this long ago.
  static constexpr std::chrono::seconds ask_interval{1};

  /// What the shell does next.
  enum class Step {
    none,
    /// Send the page the question numbered `asked()`; its answer comes back through `page_answered`.
    ask_page,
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
  /// The player acted on the window (pressed or released a button or a key, or scrolled).
  Step input_seen(Clock::time_point now);
  /// The page's web process answered question number `question` (or can no longer answer it).
  Step page_answered(std::uint64_t question, Clock::time_point now);
  /// The program asks for a load of the page; the load has finished (loaded or failed).
  Step load_requested(Clock::time_point now);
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
  /// The number of the page's latest question.
  std::uint64_t asked() const { return question_; }

 private:
  enum class State {
    watching,
    asking,   // the question is shown
    leaving,  // the player chose to reload or quit; waits for the process's end
  };
  bool answering() const { return !silent_since_ && !loading_since_ && !asked_since_; }
  /// Closes the question once the page answers again.
  Step settle();

  State state_ = State::watching;
  std::optional<Clock::time_point> silent_since_;   // WebKit calls the process unresponsive
  std::optional<Clock::time_point> loading_since_;  // a load that has not finished
  std::optional<Clock::time_point> asked_since_;    // the page's question that has no answer yet
  std::optional<Clock::time_point> last_asked_;     // when the page was last asked
  std::uint64_t question_ = 0;
  std::optional<Clock::time_point> waited_until_;  // the player chose to wait until then
};

}  // namespace zephlora
