// The page's web process ends: the page is loaded again, unless a reloaded page ended before it had run
// for a minute.
#include "web_process/page_restarts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zephlora {
namespace {

using namespace std::chrono_literals;
using Action = PageRestarts::Action;

// A chosen_end becomes two calls below, player_reloads and then page_ended, while load and end are
// one call each.
struct Step {
  enum { load, end, chosen_end } what;
  std::chrono::milliseconds at;  // since the program started
};

// The watch gives up when a crash follows an earlier crash's reload and the reloaded page has not
// run for a full minute. Loaded again at 101s, a page that ends at 161s - 1ms has run 59.999s and
// is given up, while an end at 161s reloads. Without a new load there is no running time to count:
// with a load at 1s and ends at 100s and 200s, the second end gives up, although 199s lie between
// it and that load. Ends the player chose are answered with a reload and leave an earlier crash
// counted.
TEST(PageRestarts, ReloadsUntilAReloadedPageEndsWithinAMinuteOfLoading) {
  const struct {
    const char* name;
    std::vector<Step> steps;
    std::vector<Action> answers;  // one per end
  } cases[] = {
      {"the first end, long after loading", {{Step::load, 1s}, {Step::end, 3600s}}, {Action::reload}},
      {"the first end, before the page ever loaded", {{Step::end, 1s}}, {Action::reload}},
      {"the reloaded page ends at once",
       {{Step::load, 1s}, {Step::end, 100s}, {Step::load, 101s}, {Step::end, 102s}},
       {Action::reload, Action::give_up}},
      {"the reloaded page ends just before a minute",
       {{Step::load, 1s}, {Step::end, 100s}, {Step::load, 101s}, {Step::end, 161s - 1ms}},
       {Action::reload, Action::give_up}},
      {"the reloaded page ends after a minute",
       {{Step::load, 1s}, {Step::end, 100s}, {Step::load, 101s}, {Step::end, 161s}},
       {Action::reload, Action::reload}},
      {"the reload never finishes loading",
       {{Step::load, 1s}, {Step::end, 100s}, {Step::end, 4000s}},
       {Action::reload, Action::give_up}},
      {"a load before the end does not count for the reload",
       {{Step::load, 1s}, {Step::end, 100s}, {Step::end, 200s}},
       {Action::reload, Action::give_up}},
      {"each reload that ran a minute earns another",
       {{Step::load, 1s},
        {Step::end, 10s},
        {Step::load, 11s},
        {Step::end, 500s},
        {Step::load, 501s},
        {Step::end, 1000s},
        {Step::load, 1001s},
        {Step::end, 1002s}},
       {Action::reload, Action::reload, Action::reload, Action::give_up}},
      {"reloads the player chose, soon one after the other, are not counted",
       {{Step::load, 1s},
        {Step::chosen_end, 10s},
        {Step::load, 11s},
        {Step::chosen_end, 12s},
        {Step::load, 13s},
        {Step::chosen_end, 14s}},
       {Action::reload, Action::reload, Action::reload}},
      {"a crash after the player's reload is the first",
       {{Step::load, 1s}, {Step::chosen_end, 10s}, {Step::load, 11s}, {Step::end, 12s}},
       {Action::reload, Action::reload}},
      {"the player's reload leaves an earlier crash counted",
       {{Step::load, 1s},
        {Step::end, 10s},
        {Step::load, 11s},
        {Step::chosen_end, 12s},
        {Step::load, 13s},
        {Step::end, 14s}},
       {Action::reload, Action::reload, Action::give_up}},
  };
  // Far from the clock's zero, so that a time point left at its default cannot pass for a load
  // within the last minute.
  const auto start = PageRestarts::Clock::time_point{} + 1000h;
  for (const auto& c : cases) {
    PageRestarts restarts;
    std::vector<Action> answers;
    for (const auto& step : c.steps) {
      // A load gives no answer to record, so answers ends up with one entry per end, as the table
      // has it.
      if (step.what == Step::load) {
        restarts.page_loaded(start + step.at);
        continue;
      }
      // Has to come before page_ended, so that the end which follows is taken as the player's
      // choice and not as a crash.
      if (step.what == Step::chosen_end) restarts.player_reloads();
      answers.push_back(restarts.page_ended(start + step.at));
    }
    EXPECT_EQ(answers, c.answers) << c.name;
  }
}

TEST(PageRestarts, LinesSayWhatHappened) {
  // The reload lines bring their own newline; the causes checked further down have none.
  EXPECT_EQ(page_reload_line(PageEnd::crashed), "The page's web process crashed: loading the page again\n");
  EXPECT_EQ(page_reload_line(PageEnd::out_of_memory),
            "The page's web process ran out of memory: loading the page again\n");
  EXPECT_EQ(page_give_up_cause(PageEnd::crashed),
            "The page's web process crashed again before the reloaded page had run for a minute");
  EXPECT_EQ(page_give_up_cause(PageEnd::ended),
            "The page's web process was ended again before the reloaded page had run for a minute");
}

}  // namespace
}  // namespace zephlora
