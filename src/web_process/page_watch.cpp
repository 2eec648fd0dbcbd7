/*
 * Turns reports and times into steps for the shell. Three optional times hold what the page still
 * owes: an end to WebKit's silence report, a finished load and an answer. While any is set, due()
 * gives a deadline, and time_passed() shows the question once it is reached; settle() closes it
 * when the last one clears. After the player picks reload or quit, every call returns none until
 * page_process_ended() resets the state.
 */
#include "web_process/page_watch.h"

#include <algorithm>

namespace zephlora {

PageWatch::Step PageWatch::settle() {
  if (state_ != State::asking || !answering()) return Step::none;
  state_ = State::watching;
  waited_until_.reset();
  return Step::close_question;
}

// Repeated unresponsive reports keep the first time, so they do not push the deadline back.
PageWatch::Step PageWatch::responsiveness_changed(bool responsive, Clock::time_point now) {
  if (responsive)
    silent_since_.reset();
  else if (!silent_since_)
    silent_since_ = now;
  return settle();
}

PageWatch::Step PageWatch::input_seen(Clock::time_point now) {
  // One question is open at a time; while it is unanswered, further input must not restart its
  // patience.
  if (state_ != State::watching || asked_since_) return Step::none;
  if (last_asked_ && now - *last_asked_ < ask_interval) return Step::none;
  ++question_;
  asked_since_ = now;
  last_asked_ = now;
  return Step::ask_page;
}

PageWatch::Step PageWatch::page_answered(std::uint64_t question, Clock::time_point) {
  if (question != question_ || !asked_since_) return Step::none;  // an older question's answer
  asked_since_.reset();
  return settle();
}

PageWatch::Step PageWatch::load_requested(Clock::time_point now) {
  loading_since_ = now;
  return Step::none;
}

PageWatch::Step PageWatch::load_finished() {
  loading_since_.reset();
  return settle();
}

PageWatch::Step PageWatch::time_passed(Clock::time_point now) {
  // The deadline is worked out afresh, so a timer that fires early or is no longer wanted does
  // nothing.
  const auto at = due();
  if (!at || now < *at) return Step::none;
  state_ = State::asking;
  return Step::show_question;
}

PageWatch::Step PageWatch::answered(Answer answer, Clock::time_point now) {
  if (state_ != State::asking) return Step::none;  // the page answered first; the question is gone
  switch (answer) {
    case Answer::wait:
      state_ = State::watching;
      waited_until_ = now + patience;
      return Step::none;
    case Answer::reload:
      state_ = State::leaving;
      return Step::end_page_process;
    case Answer::quit:
      state_ = State::leaving;
      return Step::quit;
  }
  return Step::none;
}

PageWatch::Step PageWatch::page_process_ended() {
  const bool was_asking = state_ == State::asking;
  // question_ keeps counting across processes, so a late answer from the old one cannot match a
  // newer question.
  state_ = State::watching;
  silent_since_.reset();
  loading_since_.reset();
  asked_since_.reset();
  waited_until_.reset();
  return was_asking ? Step::close_question : Step::none;
}

std::optional<PageWatch::Clock::time_point> PageWatch::due() const {
  if (state_ != State::watching || answering()) return std::nullopt;
  std::optional<Clock::time_point> at;
  const auto earliest = [&](Clock::time_point time) { at = std::min(at.value_or(Clock::time_point::max()), time); };
  if (silent_since_) earliest(*silent_since_ + patience);
  if (loading_since_) earliest(*loading_since_ + load_patience);
  if (asked_since_) earliest(*asked_since_ + patience);
  // `at` is set here, since answering() was false. Asked at 0 s, the page is due at 5 s; "Wait"
  // chosen at 7 s moves that to 12 s.
  if (waited_until_) at = std::max(*at, *waited_until_);
  return at;
}

}  // namespace zephlora
