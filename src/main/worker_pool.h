#pragma once
// The asynchronous runtime of the commands: a pool of worker threads, created on first use, that runs
// every spawned task. Nothing waits for, cancels or limits the tasks.
#include <functional>

namespace zephlora {

using Task = std::function<void()>;

/// Queues a task on the shared worker pool and returns at once.
void spawn_task(Task task);

/// Runs a long blocking job on a thread of its own and waits for it (the runtime's blocking pool).
void run_blocking(const Task& job);

}  // namespace zephlora
