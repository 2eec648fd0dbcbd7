#include "shell/application.h"

#include <glib-unix.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "base/stderr_line.h"
#include "host/startup.h"
#include "shell/single_instance_fallback.h"
#include "shell/web_process_start.h"
#include "web_process/webkit_processes.h"

namespace zephlora::shell {
namespace {

/// Whether another process owns the application's name on the session bus (the bus itself answers).
bool name_has_owner(GDBusConnection* bus, const char* name) {
  g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  if (!reply) return false;
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  return owned;
}

/// g_application_register, given at most one second for a running instance to answer. Registering
/// asks the session bus for the application's name (the bus itself answers), and when another instance
/// owns it, asks that instance for its actions, which waits for its window thread. After the second
/// the wait is cancelled and the error is G_IO_ERROR_CANCELLED. Only a running instance's answer is
/// timed: when no other process owns the name, this is the first instance, and however long a busy bus
/// takes to give it the name, it registers (else it would end as if it had handed over, with no window).
bool register_within_a_second(GApplication* application, GError** error) {
  // The bus connection is made first, without the limit.
  g_autoptr(GDBusConnection) bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus || !name_has_owner(bus, g_application_get_application_id(application)))
    return g_application_register(application, nullptr, error);
  g_autoptr(GCancellable) cancellable = g_cancellable_new();
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::thread watch([&] {
    std::unique_lock lock(mutex);
    if (!finished.wait_for(lock, std::chrono::seconds(1), [&] { return done; })) g_cancellable_cancel(cancellable);
  });
  const bool registered = g_application_register(application, cancellable, error);
  {
    std::lock_guard lock(mutex);
    done = true;
  }
  finished.notify_one();
  watch.join();
  return registered;
}

/// What a launch says when it hands over to a running instance that cannot be reached, and when no
/// single-instance lock can be taken at all; each then ends, or runs, as the line says.
constexpr std::string_view instance_not_reached_text = "zephlora is already running, but did not answer: ";
constexpr std::string_view no_lock_text = "No single-instance lock could be taken: ";
constexpr std::string_view no_lock_consequence =
    "; zephlora runs, but cannot keep a second launch from opening beside it";

std::optional<std::string> environment_value(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

PageEnd page_end(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_CRASHED:
      return PageEnd::crashed;
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return PageEnd::out_of_memory;
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      return PageEnd::ended;
  }
  return PageEnd::crashed;
}

}  // namespace

template <int signal>
gboolean Application::end_on_signal(gpointer data) {
  static_cast<Application*>(data)->exit(128 + signal);
  return G_SOURCE_CONTINUE;
}

Application::Application(std::string id) : id_(std::move(id)), services_(grants_, [this] { return main_window(); }) {}

Application::~Application() {
  if (page_watch_timer_) g_source_remove(page_watch_timer_);
  page_silent_dialog_.close();
  window_.reset();
  if (application_) g_signal_handlers_disconnect_by_data(application_, this);
  if (web_context_) g_object_unref(web_context_);
  if (application_) g_object_unref(application_);
}

void Application::listen(const std::string& event, EventHandler handler) {
  listeners_.emplace(event, std::make_shared<Listener>(Listener{std::move(handler), false}));
}

void Application::listen_once(const std::string& event, EventHandler handler) {
  listeners_.emplace(event, std::make_shared<Listener>(Listener{std::move(handler), true}));
}

void Application::deliver_page_event(const std::string& event, const std::string& payload_json) {
  std::vector<std::shared_ptr<Listener>> due;
  auto [first, last] = listeners_.equal_range(event);
  for (auto it = first; it != last;) {
    due.push_back(it->second);
    it = it->second->once ? listeners_.erase(it) : std::next(it);
  }
  for (const auto& listener : due) listener->handler(payload_json);
}

void Application::exit(int code) {
  exit_code_ = code;
  if (application_) g_application_quit(G_APPLICATION(application_));
}

Result<int> Application::run(AppContext context, const char* program) {
  end_web_process_start_failures_with_fatal_exit();
  context_ = std::move(context);
  if (!web_options_) {
    auto options = default_web_context_options(context_.security_policy);
    if (!options.ok()) return options.failure();
    web_options_ = std::move(options).value();
  }
  // GtkApplication would open the display when it registers, and end the process with code 1 when it
  // cannot; opened here first, a missing display is a failure to build the application. The program's
  // name, which GApplication would set when it runs, comes first: the window's class is made from it.
  if (!g_get_prgname()) {
    g_autofree char* name = g_path_get_basename(program);
    g_set_prgname(name);
  }
  if (!gtk_init_check(nullptr, nullptr))
    return Failure{display_failure_cause(environment_value("DISPLAY"), environment_value("WAYLAND_DISPLAY"))};
  application_ = gtk_application_new(id_.c_str(), G_APPLICATION_DEFAULT_FLAGS);
  g_signal_connect(application_, "activate", G_CALLBACK(on_activate), this);

  g_autoptr(GError) error = nullptr;
  if (!register_within_a_second(G_APPLICATION(application_), &error)) {
    // A running instance that does not answer within the second (its window thread busy, or stopped):
    // this launch has looked long enough and ends as a hand-over.
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return 0;
    return Failure{error ? error->message : "registration failed"};
  }
  if (!g_application_get_dbus_connection(G_APPLICATION(application_))) {
    // No session bus: GApplication would run a second primary instance. The lock goes into the user's
    // runtime folder (GLib names the cache folder when XDG_RUNTIME_DIR is not set), else into the data
    // folder, where every launch on it can take it.
    std::vector<std::filesystem::path> folders{g_get_user_runtime_dir()};
    if (lock_folder_) folders.push_back(*lock_folder_);
    fallback_ = std::make_unique<SingleInstanceFallback>(std::move(folders), id_);
    switch (fallback_->claim()) {
      case SingleInstanceFallback::Claim::another_runs:
        if (auto handed = fallback_->hand_over(); !handed.ok())
          write_stderr(instance_not_reached_text, handed.error(), "\n");
        return 0;
      case SingleInstanceFallback::Claim::first:
        fallback_->serve([this] { focus_main_window(); });
        break;
      case SingleInstanceFallback::Claim::no_lock:
        // Which launch came first cannot be told: this one runs (the first has to), and says so.
        write_stderr(no_lock_text, fallback_->lock_failure(), no_lock_consequence, "\n");
        break;
    }
  }
  // Asked to end (a session that logs out, a plain kill): the event loop ends as when the window closes, so
  // that the web processes end with the program below. The exit code is the shell's for that signal.
  g_unix_signal_add(SIGTERM, end_on_signal<SIGTERM>, this);
  g_unix_signal_add(SIGINT, end_on_signal<SIGINT>, this);
  g_unix_signal_add(SIGHUP, end_on_signal<SIGHUP>, this);
  // Our own arguments are not GApplication's: hand it the program name only. A later launch forwards
  // the activation to the running instance and returns 0 here.
  char* arguments[] = {const_cast<char*>(program), nullptr};
  int status = g_application_run(G_APPLICATION(application_), 1, arguments);
  // However the run ended (the window closed, "Quit", the fatal exit), a web process that is stopped or
  // stuck would never notice that the program has gone: none of them outlives it.
  end_webkit_processes();
  return exit_code_.value_or(status);
}

void Application::on_activate(GtkApplication*, gpointer data) {
  auto* self = static_cast<Application*>(data);
  if (self->window_)
    self->focus_main_window();
  else
    self->create_main_window();
}

void Application::create_main_window() {
  web_context_ = make_web_context(*web_options_, grants_);
  MainWindowCallbacks callbacks;
  callbacks.on_page_message = [this](WebKitWebView*, WebKitUserMessage* message) {
    BridgeTargets targets{
        dispatcher_,
        [this](const std::string& event, const std::string& payload) { deliver_page_event(event, payload); },
        window_.get(), console_sink_};
    return handle_page_message(message, targets);
  };
  callbacks.on_load = [this](WebKitWebView* view, WebKitLoadEvent event) {
    if (event == WEBKIT_LOAD_FINISHED) page_restarts_.page_loaded(PageRestarts::Clock::now());
    if (event == WEBKIT_LOAD_FINISHED) carry_out(page_watch_.load_finished());
    if (page_load_hook_) page_load_hook_(view, event);
  };
  callbacks.on_process_ended = [this](WebKitWebProcessTerminationReason reason) { page_process_ended(reason); };
  callbacks.on_responsiveness = [this](bool responsive) {
    carry_out(page_watch_.responsiveness_changed(responsive, PageWatch::Clock::now()));
  };
  callbacks.on_input = [this] { carry_out(page_watch_.input_seen(PageWatch::Clock::now())); };
  window_ = std::make_unique<MainWindow>(application_, web_context_, context_.window, std::move(callbacks));
  if (setup_hook_) setup_hook_(*this);
  window_->show();
  load_page();
}

void Application::load_page() {
  // The load's clock runs from here: a web process stopped before it has started never reports a load.
  carry_out(page_watch_.load_requested(PageWatch::Clock::now()));
  window_->load_page(context_.window.page);
}

void Application::page_process_ended(WebKitWebProcessTerminationReason reason) {
  if (!main_window()) return;  // the window is closing, and its page with it
  carry_out(page_watch_.page_process_ended());
  const PageEnd end = page_end(reason);
  if (page_restarts_.page_ended(PageRestarts::Clock::now()) == PageRestarts::Action::give_up) {
    const std::string cause = page_give_up_cause(end);
    write_fatal_line(run_failure_message, cause);
    // However the run ends from here (the message closed, the window closed), it ends with the fatal code.
    exit_code_ = fatal_exit_code;
    fatal_message_.show(window_->window(), fatal_text(run_failure_message, cause), [this] { exit(fatal_exit_code); });
    return;
  }
  write_stderr(page_reload_line(end));
  load_page();
}

void Application::carry_out(PageWatch::Step step) {
  MainWindow* window = main_window();
  switch (step) {
    case PageWatch::Step::none:
      break;
    case PageWatch::Step::ask_page:
      if (window)
        window->ask_page([this, question = page_watch_.asked()] {
          carry_out(page_watch_.page_answered(question, PageWatch::Clock::now()));
        });
      break;
    case PageWatch::Step::show_question:
      if (window)
        page_silent_dialog_.show(window->window(), [this](PageWatch::Answer answer) {
          carry_out(page_watch_.answered(answer, PageWatch::Clock::now()));
        });
      break;
    case PageWatch::Step::close_question:
      page_silent_dialog_.close();
      break;
    case PageWatch::Step::end_page_process:
      page_silent_dialog_.close();
      page_restarts_.player_reloads();
      // Its end comes back as the web view's report, which loads the page again (page_process_ended).
      if (window) window->end_page_process();
      break;
    case PageWatch::Step::quit:
      page_silent_dialog_.close();
      exit(0);
      break;
  }
  arm_page_watch_timer();
}

void Application::arm_page_watch_timer() {
  if (page_watch_timer_) g_source_remove(page_watch_timer_);
  page_watch_timer_ = 0;
  const auto due = page_watch_.due();
  if (!due) return;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - PageWatch::Clock::now());
  page_watch_timer_ = g_timeout_add(
      static_cast<guint>(std::max<std::int64_t>(wait.count(), 0)),
      +[](gpointer data) -> gboolean {
        auto* self = static_cast<Application*>(data);
        self->page_watch_timer_ = 0;
        self->carry_out(self->page_watch_.time_passed(PageWatch::Clock::now()));
        return G_SOURCE_REMOVE;
      },
      this);
}

void Application::focus_main_window() {
  // A later launch's arguments and folder are not used; with no window there is nothing to do.
  if (MainWindow* window = main_window()) window->restore_and_focus();
}

}  // namespace zephlora::shell
