#pragma once
// The asynchronous runtime of the commands: a pool of worker threads, created on first use, that runs
// every spawned task. Nothing waits for, cancels or limits the tasks.
#include <functional>

namespace zephlora {

using Task = std::function<void()>;

/// The number of threads the pool keeps for its tasks: one per core, at least 4.
unsigned worker_pool_size();

/// Queues a task on the shared worker pool and returns at once.
void spawn_task(Task task);

/// Runs `job`, which may wait a long time (for a person, another program or a download), without
/// holding one of the pool's threads: called on a pool thread, that thread leaves the pool for the job
/// and a new thread takes its place, so the tasks behind it still run. Elsewhere it simply runs `job`.
void run_blocking(const Task& job);

}  // namespace zephlora
