#include "shell/application.h"

#include "shell/single_instance_fallback.h"

namespace zephlora::shell {

Application::Application(std::string id)
    : id_(std::move(id)),
      services_(grants_, [this] { return main_window(); }) {}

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
  if (!g_application_register(G_APPLICATION(application_), nullptr, &error)) {
    std::string text = error ? error->message : "registration failed";
    if (error) g_error_free(error);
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
    BridgeTargets targets{dispatcher_,
                          [this](const std::string& event, const std::string& payload) {
                            deliver_page_event(event, payload);
                          },
                          window_.get()};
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
