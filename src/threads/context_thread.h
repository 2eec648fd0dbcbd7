#pragma once
// Running the assembly of the application context on a thread with an 8 MiB stack, and waiting for it.
#include <cstddef>
#include <functional>
#include <string>

namespace zephlora {

inline constexpr std::size_t context_thread_stack_size = 8 * 1024 * 1024;

enum class ThreadOutcome { Finished, NotStarted, Failed };

struct ThreadResult {
  ThreadOutcome outcome = ThreadOutcome::Finished;
  std::string text;  // the system's text (NotStarted) or the job's exception text (Failed)
};

/// Runs `job` on a new thread with the given stack size and waits for it to end.
ThreadResult run_on_thread_with_stack(const std::function<void()>& job, std::size_t stack_size);

/// Start-up's use of it: a thread that cannot be started ends the process with the fatal
/// "unable to create thread with 8MiB stack"; a job that fails abruptly ends it with a line saying that
/// the generated application context failed during creation, code 101.
void assemble_context_on_thread(const std::function<void()>& assemble);

}  // namespace zephlora
