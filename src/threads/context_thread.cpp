/*
 * Runs a job on a POSIX thread with a chosen stack size and reports its end as a value: the new
 * thread writes into a struct on the caller's stack, and the caller joins it before reading that
 * struct.
 */
#include "threads/context_thread.h"

#include <pthread.h>

#include <exception>

#include "base/error_text.h"
#include "base/fatal_exit.h"

namespace zephlora {

namespace {

struct ThreadJob {
  const std::function<void()>* job;
  ThreadResult result;
};

void* run_job(void* argument) {
  auto* state = static_cast<ThreadJob*>(argument);
  // An exception leaving a thread's start function would end the process, so both handlers turn it
  // into a result.
  try {
    (*state->job)();
  } catch (const std::exception& error) {
    state->result = {ThreadOutcome::Failed, error.what()};
  } catch (...) {
    state->result = {ThreadOutcome::Failed, "unknown error"};
  }
  return nullptr;
}

}  // namespace

ThreadResult run_on_thread_with_stack(const std::function<void()>& job, std::size_t stack_size) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  int error = pthread_attr_setstacksize(&attributes, stack_size);
  // The result starts as Finished, so run_job writes it only on failure.
  ThreadJob state{&job, {}};
  pthread_t thread{};
  if (error == 0) error = pthread_create(&thread, &attributes, run_job, &state);
  pthread_attr_destroy(&attributes);
  // Pthread calls return their error number; a refused stack size skips creation and ends here
  // too, with no thread to join.
  if (error != 0) return {ThreadOutcome::NotStarted, errno_to_text(error)};
  pthread_join(thread, nullptr);
  return state.result;
}

void assemble_context_on_thread(const std::function<void()>& assemble) {
  ThreadResult result = run_on_thread_with_stack(assemble, context_thread_stack_size);
  switch (result.outcome) {
    case ThreadOutcome::Finished:
      return;
    case ThreadOutcome::NotStarted:
      fatal_exit("unable to create thread with 8MiB stack", result.text);
    case ThreadOutcome::Failed:
      fatal_exit("the generated application context failed during creation", result.text);
  }
}

}  // namespace zephlora
