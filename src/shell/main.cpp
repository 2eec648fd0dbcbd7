// zephlora's entry: start-up in its fixed order (its one list of steps, numbered below), then the desktop
// application until the window closes.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "files/temporary_folder.h"
#include "host/command_table.h"
#include "host/data_folder_sweep.h"
#include "host/startup.h"
#include "shell/app_context.h"
#include "shell/application.h"
#include "shell/smoke_hooks.h"
#include "threads/worker_pool.h"

namespace {

using namespace zephlora;

int host_main(int argc, char** argv) {
  // 1. The smoke flag, fixed for the run.
  const bool smoke = smoke_flag(argc, argv);

  // 2, 3. The application with its two hooks, each holding its own copy of the flag; the single-instance
  // hand-over to a running instance is the application's own and takes effect when it is built (step 11).
  // The hooks run only then, when the Store below exists. Neither the application nor the Store is ever
  // freed: worker tasks may still use them while the process ends.
  Store* store = nullptr;
  auto* application = new shell::Application(std::string(application_id));
  application->set_setup_hook([smoke, &store](shell::Application& app) {
    // What killed writes and installer runs of earlier processes left in the program's own folders goes,
    // off the window's thread; a second launch never gets here.
    spawn_task([data_dir = store->data_dir] { remove_stale_temporaries_of_data_folder(data_dir); });
    shell::on_setup(smoke, app, store->data_dir);
  });
  application->set_page_load_hook([smoke, application](WebKitWebView* view, WebKitLoadEvent event) {
    shell::on_page_load(smoke, *application, view, event);
  });

  // 4-8. Folders and settings; a failure ends the process with "Open journal profile", code 101.
  store = open_journal_profile_or_exit().release();
  // Without a session bus and a runtime folder, the single-instance lock is taken in the data folder.
  application->set_lock_folder(store->data_dir);

  // 9. The Store goes to every command; invoke_handler is the one handler of the page's requests.
  application->set_dispatcher([store, application](Request request, Responder respond) {
    return invoke_handler(CommandContext{*store, application->services()}, std::move(request), std::move(respond));
  });

  // 10. The application context, assembled on a thread of its own with an 8 MiB stack.
  std::optional<shell::AppContext> context;
  assemble_context_on_thread([&] {
    auto assembled = shell::assemble_app_context();
    if (!assembled.ok()) throw std::runtime_error(assembled.error());
    context = std::move(assembled).value();
  });

  // 11. Build (the single-instance check) and run until the window is closed. A display that cannot be
  // opened (display_failure_cause) or a failed registration ends with "Run zephlora", code 101; a second
  // instance hands over and ends with 0.
  auto status = application->run(std::move(*context), argc > 0 ? argv[0] : "zephlora");
  if (!status.ok()) fatal_exit(run_failure_message, status.error());
  return *status;
}

}  // namespace

int main(int argc, char** argv) {
  const int code = host_main(argc, argv);
  // Worker tasks run on detached threads and may still be busy (a download, say): end the process here,
  // without running static destructors underneath them. A card-art download cut short this way leaves
  // no scratch folder behind.
  zephlora::remove_live_temporary_folders();
  std::fflush(nullptr);
  std::_Exit(code);
}
