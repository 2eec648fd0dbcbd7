#pragma once
// Runs work on the window's thread (the thread that runs the default main loop) and waits for its answer.
#include <glib.h>

#include <future>
#include <type_traits>
#include <utility>

namespace zephlora::shell {

/// Calls `work` on the window's thread and returns its result; called on that thread, it runs at once.
template <class Work>
auto on_window_thread(Work&& work) -> std::invoke_result_t<Work&> {
  using Answer = std::invoke_result_t<Work&>;
  if (g_main_context_is_owner(g_main_context_default())) return work();
  std::packaged_task<Answer()> task(std::forward<Work>(work));
  auto answer = task.get_future();
  g_main_context_invoke(
      nullptr,
      [](gpointer data) -> gboolean {
        (*static_cast<std::packaged_task<Answer()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      &task);
  return answer.get();
}

/// Queues `work` for the window's thread without waiting.
template <class Work>
void post_to_window_thread(Work&& work) {
  auto* queued = new std::decay_t<Work>(std::forward<Work>(work));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::decay_t<Work>*>(data))();
        return G_SOURCE_REMOVE;
      },
      queued, [](gpointer data) { delete static_cast<std::decay_t<Work>*>(data); });
}

}  // namespace zephlora::shell
