#include "shell/application.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "shell/single_instance_fallback.h"

namespace zephlora::shell {
namespace {

/// Whether another process owns the application's name on the session bus (the bus itself answers).
bool name_has_owner(GDBusConnection* bus, const char* name) {
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", name),
                                                G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
  if (!reply) return false;
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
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
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus || !name_has_owner(bus, g_application_get_application_id(application))) {
    if (bus) g_object_unref(bus);
    return g_application_register(application, nullptr, error);
  }
  GCancellable* cancellable = g_cancellable_new();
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
  g_object_unref(cancellable);
  g_object_unref(bus);
  return registered;
}

}  // namespace

Application::Application(std::string id) : id_(std::move(id)), services_(grants_, [this] { return main_window(); }) {}

Application::~Application() {
  window_.reset();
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
  context_ = std::move(context);
  if (!web_options_) {
    auto options = default_web_context_options(context_.security_policy);
    if (!options.ok()) return options.failure();
    web_options_ = std::move(options).value();
  }
  application_ = gtk_application_new(id_.c_str(), G_APPLICATION_DEFAULT_FLAGS);
  g_signal_connect(application_, "activate", G_CALLBACK(on_activate), this);

  GError* error = nullptr;
  if (!register_within_a_second(G_APPLICATION(application_), &error)) {
    // A running instance that does not answer within the second (its window thread busy, or stopped):
    // this launch has looked long enough and ends as a hand-over.
    const bool unanswered = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
    std::string text = error ? error->message : "registration failed";
    if (error) g_error_free(error);
    if (unanswered) return 0;
    return Failure{text};
  }
  if (!g_application_get_dbus_connection(G_APPLICATION(application_))) {
    // No session bus: GApplication would run a second primary instance.
    fallback_ = std::make_unique<SingleInstanceFallback>(g_get_user_runtime_dir(), id_);
    if (!fallback_->claim()) {
      fallback_->hand_over();
      return 0;
    }
    fallback_->serve([this] { focus_main_window(); });
  }
  // Our own arguments are not GApplication's: hand it the program name only. A later launch forwards
  // the activation to the running instance and returns 0 here.
  char* arguments[] = {const_cast<char*>(program), nullptr};
  int status = g_application_run(G_APPLICATION(application_), 1, arguments);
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
    if (page_load_hook_) page_load_hook_(view, event);
  };
  window_ = std::make_unique<MainWindow>(application_, web_context_, context_.window, std::move(callbacks));
  if (setup_hook_) setup_hook_(*this);
  window_->show_and_load(context_.window.page);
}

void Application::focus_main_window() {
  // A later launch's arguments and folder are not used; with no window there is nothing to do.
  if (MainWindow* window = main_window()) window->restore_and_focus();
}

}  // namespace zephlora::shell
