// The page stops answering (the program's own question at the player's input, WebKit's report, or a load
// that never finishes): after a while the player is asked whether to wait, reload or quit; the question goes
// when the page answers again or its process ends.
#include "web_process/page_watch.h"

#include <gtest/gtest.h>

#include <vector>

namespace zephlora {
namespace {

using namespace std::chrono_literals;
using Step = PageWatch::Step;
using Answer = PageWatch::Answer;

// One scripted event, which steps_of turns into one call on the watch. For loaded and
// process_ended the time only shows the reader the order, as their calls take none. An answer
// replies to the newest question, an old_answer to the one before it.
struct Event {
  enum { silent, answering, load, loaded, time, wait, reload, quit, process_ended, input, answer, old_answer } what;
  std::chrono::milliseconds at;  // since the program started
};

/// Feeds the events in order and returns the step each one gave.
std::vector<Step> steps_of(PageWatch& watch, const std::vector<Event>& events) {
  // Times are built up from the clock's zero and not read from the clock, so a patience can pass
  // without the test sleeping.
  const PageWatch::Clock::time_point start{};
  std::vector<Step> steps;
  for (const auto& event : events) {
    const auto now = start + event.at;
    // Every case pushes exactly one step, Step::none included, so the result lines up with the
    // events index by index and a table can state the step expected for each.
    switch (event.what) {
      case Event::silent:
        steps.push_back(watch.responsiveness_changed(false, now));
        break;
      case Event::answering:
        steps.push_back(watch.responsiveness_changed(true, now));
        break;
      case Event::load:
        steps.push_back(watch.load_requested(now));
        break;
      case Event::loaded:
        steps.push_back(watch.load_finished());
        break;
      case Event::time:
        steps.push_back(watch.time_passed(now));
        break;
      case Event::wait:
        steps.push_back(watch.answered(Answer::wait, now));
        break;
      case Event::reload:
        steps.push_back(watch.answered(Answer::reload, now));
        break;
      case Event::quit:
        steps.push_back(watch.answered(Answer::quit, now));
        break;
      case Event::process_ended:
        steps.push_back(watch.page_process_ended());
        break;
      case Event::input:
        steps.push_back(watch.input_seen(now));
        break;
      case Event::answer:
        steps.push_back(watch.page_answered(watch.asked(), now));
        break;
      case Event::old_answer:
        // One less than the current number stands for the reply to an earlier question. In the
        // table, inputs at 1s and 10s each send a question; this reply at 10s + 5ms is ignored,
        // and the patience that began at 10s runs on.
        steps.push_back(watch.page_answered(watch.asked() - 1, now));
        break;
    }
  }
  return steps;
}

/// Events fed to a new watch, the step each gives, and whether the player is asked at the end.
struct Case {
  const char* name;
  std::vector<Event> events;
  std::vector<Step> steps;
  // Checked apart from the steps because Step::none does not tell whether a question is up: both a
  // timer that fires early and input while the player is being asked give it.
  bool asking;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    // A new watch for each case, so no silence, load or question carries over from the one before.
    PageWatch watch;
    EXPECT_EQ(steps_of(watch, c.events), c.steps) << c.name;
    EXPECT_EQ(watch.question_shown(), c.asking) << c.name;
  }
}

// Silence and loading each have a patience of their own, and each ends on its exact moment: 1ms
// earlier still gives Step::none. Silence reported at 1s and again at 3s brings the question at 1s
// + patience, as the second report does not restart the count; an answer at 2s cancels it, and a
// silence from 3s then counts from 3s. When the page is both loading and silent, answering at 20s
// leaves the question up, and only the finished load at 30s closes it.
TEST(PageWatch, AsksOnlyAfterThePageHasBeenSilentForItsPatience) {
  // Cast to milliseconds because Event::at holds them, so the sums in the tables fit whatever unit
  // the constants are declared in.
  const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(PageWatch::patience);
  const auto load_patience = std::chrono::duration_cast<std::chrono::milliseconds>(PageWatch::load_patience);
  expect_cases({
      {"silent for the patience",
       {{Event::silent, 1s}, {Event::time, 1s + patience}},
       {Step::none, Step::show_question},
       true},
      {"a timer that fires early asks nothing",
       {{Event::silent, 1s}, {Event::time, 1s + patience - 1ms}},
       {Step::none, Step::none},
       false},
      {"answers again before the patience is over",
       {{Event::silent, 1s}, {Event::answering, 2s}, {Event::time, 1s + patience}},
       {Step::none, Step::none, Step::none},
       false},
      {"a second silence report does not move the start",
       {{Event::silent, 1s}, {Event::silent, 3s}, {Event::time, 1s + patience}},
       {Step::none, Step::none, Step::show_question},
       true},
      {"a silence after an answer counts from its own start",
       {{Event::silent, 1s},
        {Event::answering, 2s},
        {Event::silent, 3s},
        {Event::time, 1s + patience},
        {Event::time, 3s + patience}},
       {Step::none, Step::none, Step::none, Step::none, Step::show_question},
       true},
      {"the page answers while asked: the question goes",
       {{Event::silent, 1s}, {Event::time, 1s + patience}, {Event::answering, 30s}},
       {Step::none, Step::show_question, Step::close_question},
       false},
      {"the process ends while asked: the question goes",
       {{Event::silent, 1s}, {Event::time, 1s + patience}, {Event::process_ended, 30s}},
       {Step::none, Step::show_question, Step::close_question},
       false},
      {"an answering page is never asked about",
       {{Event::answering, 1s}, {Event::time, 100s}},
       {Step::none, Step::none},
       false},
      {"a load that does not finish in its patience",
       {{Event::load, 1s}, {Event::time, 1s + load_patience - 1ms}, {Event::time, 1s + load_patience}},
       {Step::none, Step::none, Step::show_question},
       true},
      {"a load that finishes in time",
       {{Event::load, 1s}, {Event::loaded, 2s}, {Event::time, 1s + load_patience}},
       {Step::none, Step::none, Step::none},
       false},
      {"the late load finishes: the question goes",
       {{Event::load, 1s}, {Event::time, 1s + load_patience}, {Event::loaded, 100s}},
       {Step::none, Step::show_question, Step::close_question},
       false},
      {"silent while loading: whichever patience ends first",
       {{Event::load, 1s}, {Event::silent, 2s}, {Event::time, 2s + patience}},
       {Step::none, Step::none, Step::show_question},
       true},
      {"asked while loading and silent: it stays until both are over",
       {{Event::load, 1s},
        {Event::silent, 2s},
        {Event::time, 2s + patience},
        {Event::answering, 20s},
        {Event::loaded, 30s}},
       {Step::none, Step::none, Step::show_question, Step::none, Step::close_question},
       false},
      {"the process ends while loading: its load is over with it",
       {{Event::load, 1s}, {Event::process_ended, 2s}, {Event::time, 1s + load_patience}},
       {Step::none, Step::none, Step::none},
       false},
  });
}

// The player's answer decides how later events are taken. Wait starts a new patience at the moment
// of the answer: given at asked_at + 1s, it brings the question back at asked_at + 1s + patience.
// Reload returns end_page_process and then ignores silence until process_ended arrives, after
// which a silence at asked_at + 10s counts again. Once the question has closed, even quit gives
// Step::none.
TEST(PageWatch, CarriesOutThePlayersAnswer) {
  const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(PageWatch::patience);
  // The opening shared by all rows; their own times count from asked_at, the moment the question
  // appears.
  const std::vector<Event> asked = {{Event::silent, 1s}, {Event::time, 1s + patience}};
  const auto asked_at = 1s + patience;
  const struct {
    const char* name;
    std::vector<Event> then;
    std::vector<Step> steps;
  } cases[] = {
      {"reload ends the page's process", {{Event::reload, asked_at + 1s}}, {Step::end_page_process}},
      {"quit ends the program", {{Event::quit, asked_at + 1s}}, {Step::quit}},
      {"wait asks again after another patience",
       {{Event::wait, asked_at + 1s},
        {Event::time, asked_at + 1s + patience - 1ms},
        {Event::time, asked_at + 1s + patience}},
       {Step::none, Step::none, Step::show_question}},
      {"wait, then the page answers: never asked again",
       {{Event::wait, asked_at + 1s}, {Event::answering, asked_at + 2s}, {Event::time, asked_at + 1s + patience}},
       {Step::none, Step::none, Step::none}},
      {"reload: the silence of the dying process asks nothing",
       {{Event::reload, asked_at + 1s},
        {Event::silent, asked_at + 2s},
        {Event::answering, asked_at + 3s},
        {Event::time, asked_at + 100s}},
       {Step::end_page_process, Step::none, Step::none, Step::none}},
      {"reload: the new process is watched afresh",
       {{Event::reload, asked_at + 1s},
        {Event::process_ended, asked_at + 2s},
        {Event::silent, asked_at + 10s},
        {Event::time, asked_at + 10s + patience}},
       {Step::end_page_process, Step::none, Step::none, Step::show_question}},
      {"an answer that comes after the page answered does nothing",
       {{Event::answering, asked_at + 1s}, {Event::reload, asked_at + 2s}, {Event::quit, asked_at + 2s}},
       {Step::close_question, Step::none, Step::none}},
  };
  for (const auto& c : cases) {
    PageWatch watch;
    // The steps of the opening are not compared; the assertion after it makes sure a question is
    // up, without which the answers would test nothing.
    steps_of(watch, asked);
    ASSERT_TRUE(watch.question_shown()) << c.name;
    EXPECT_EQ(steps_of(watch, c.then), c.steps) << c.name;
  }
}

// Two spans run from the input that sent a question. The patience is not moved by more input:
// inputs at 1s, 3s and 5s send one question, and the player is asked at 1s + patience. The
// interval also counts from the sending and not from the page's answer: with a question at 1s
// answered 5ms later, input at 1s + interval - 1ms gives none and input at 1s + interval gives
// ask_page. Wait at 20s renews the patience from 20s without sending the page another question.
TEST(PageWatch, ThePlayersInputAsksThePageWhenItWasNotAskedRecently) {
  const auto patience = std::chrono::duration_cast<std::chrono::milliseconds>(PageWatch::patience);
  const auto interval = std::chrono::duration_cast<std::chrono::milliseconds>(PageWatch::ask_interval);
  expect_cases({
      {"no input, nothing sent and nothing asked", {{Event::time, 100s}}, {Step::none}, false},
      {"input asks the page; an answer in time asks the player nothing",
       {{Event::input, 1s}, {Event::answer, 1s + 5ms}, {Event::time, 1s + patience}},
       {Step::ask_page, Step::none, Step::none},
       false},
      {"an unanswered question for the patience asks the player",
       {{Event::input, 1s}, {Event::time, 1s + patience - 1ms}, {Event::time, 1s + patience}},
       {Step::ask_page, Step::none, Step::show_question},
       true},
      {"more input while the page has a question sends nothing more, nor moves its start",
       {{Event::input, 1s}, {Event::input, 3s}, {Event::input, 5s}, {Event::time, 1s + patience}},
       {Step::ask_page, Step::none, Step::none, Step::show_question},
       true},
      {"input soon after an answer sends nothing; later input asks again",
       {{Event::input, 1s},
        {Event::answer, 1s + 5ms},
        {Event::input, 1s + interval - 1ms},
        {Event::input, 1s + interval}},
       {Step::ask_page, Step::none, Step::none, Step::ask_page},
       false},
      {"an older question's answer does not count",
       {{Event::input, 1s},
        {Event::answer, 1s + 5ms},
        {Event::input, 10s},
        {Event::old_answer, 10s + 5ms},
        {Event::time, 10s + patience}},
       {Step::ask_page, Step::none, Step::ask_page, Step::none, Step::show_question},
       true},
      {"the answer comes while the player is asked: the question goes",
       {{Event::input, 1s}, {Event::time, 1s + patience}, {Event::answer, 30s}},
       {Step::ask_page, Step::show_question, Step::close_question},
       false},
      {"input while the player is asked sends nothing",
       {{Event::input, 1s}, {Event::time, 1s + patience}, {Event::input, 30s}},
       {Step::ask_page, Step::show_question, Step::none},
       true},
      {"wait, and the page still has not answered: asked again after another patience",
       {{Event::input, 1s},
        {Event::time, 1s + patience},
        {Event::wait, 20s},
        {Event::time, 20s + patience - 1ms},
        {Event::time, 20s + patience}},
       {Step::ask_page, Step::show_question, Step::none, Step::none, Step::show_question},
       true},
      {"the process ends: its question is dropped, and its late answer too",
       {{Event::input, 1s}, {Event::process_ended, 2s}, {Event::answer, 3s}, {Event::time, 1s + patience}},
       {Step::ask_page, Step::none, Step::none, Step::none},
       false},
  });
}

// Driven by hand and not through steps_of, because the due time has to be read between the calls.
// It is empty whenever no timer is needed.
TEST(PageWatch, TheTimerIsDueOnlyWhileSilentAndNotAsking) {
  PageWatch watch;
  const PageWatch::Clock::time_point start{};
  EXPECT_FALSE(watch.due());
  watch.responsiveness_changed(false, start + 2s);
  EXPECT_EQ(watch.due(), start + 2s + PageWatch::patience);
  // Called at exactly the due moment, which is late enough to show the question and so clears the
  // timer.
  watch.time_passed(start + 2s + PageWatch::patience);
  EXPECT_FALSE(watch.due()) << "no timer while the question is shown";
  // The timer is set again from the player's answer at 20s, not from the silence that began at 2s.
  watch.answered(Answer::wait, start + 20s);
  EXPECT_EQ(watch.due(), start + 20s + PageWatch::patience);
  watch.responsiveness_changed(true, start + 21s);
  EXPECT_FALSE(watch.due());
}

}  // namespace
}  // namespace zephlora
