#pragma once
// The desktop application: single instance on the application id, the window "main" with the embedded
// page (loaded again when its web process ends; see page/page_restarts.h), the command bridge, page
// events, and the platform services for the host's commands.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/console_line.h"
#include "base/result.h"
#include "files/asset_grants.h"
#include "shell/app_context.h"
#include "shell/bridge_host.h"
#include "shell/fatal_message.h"
#include "shell/gtk_shell_services.h"
#include "shell/main_window.h"
#include "shell/page_silent_dialog.h"
#include "shell/web_context.h"
#include "web_process/page_restarts.h"
#include "web_process/page_watch.h"

namespace zephlora::shell {

class SingleInstanceFallback;

class Application {
 public:
  /// Handles an event the page emitted; receives the payload's JSON text.
  using EventHandler = std::function<void(const std::string& payload_json)>;
  using SetupHook = std::function<void(Application&)>;
  using PageLoadHook = std::function<void(WebKitWebView*, WebKitLoadEvent)>;

  /// `id` is the single-instance key.
  explicit Application(std::string id = std::string(application_id));
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  /// Runs once, when the application has been set up, before the page loads.
  void set_setup_hook(SetupHook hook) { setup_hook_ = std::move(hook); }
  /// Runs at each load event of the window's page.
  void set_page_load_hook(PageLoadHook hook) { page_load_hook_ = std::move(hook); }
  /// Overrides where the web view keeps its profile and finds the bridge extension.
  void set_web_context_options(WebContextOptions options) { web_options_ = std::move(options); }
  /// The single handler of the page's command requests.
  void set_dispatcher(Dispatcher dispatcher) { dispatcher_ = std::move(dispatcher); }
  /// Where the single-instance lock goes when neither a session bus nor the user's runtime folder can
  /// hold the instance: the data folder, which every launch on it can use.
  void set_lock_folder(std::filesystem::path folder) { lock_folder_ = std::move(folder); }
  /// Where the page's console messages go; standard error, one line each, unless set.
  void set_console_sink(ConsoleSink sink) { console_sink_ = std::move(sink); }

  ShellServices& services() { return services_; }
  AssetGrants& grants() { return grants_; }
  /// The window "main", or null before it is created.
  MainWindow* main_window() { return window_ && !window_->closed() ? window_.get() : nullptr; }

  /// Listens for an event the page emits (on the window's thread).
  void listen(const std::string& event, EventHandler handler);
  /// Listens for the next such event only: the handler is removed before it runs.
  void listen_once(const std::string& event, EventHandler handler);

  /// Ends the event loop; `run` then returns `code`.
  void exit(int code);

  /// Opens the display, builds the application (the single-instance check happens here) and runs its
  /// event loop until the window is closed. A later launch hands over to the running instance and gets 0
  /// at once (with a line on standard error when that instance cannot be reached). Fails only when the application
  /// cannot be built (no display among them). A page whose web process keeps ending ends the run with the fatal exit
  /// code, its line already written; a web process that cannot start ends the process with that code at once
  /// (shell/web_process_start.h).
  Result<int> run(AppContext context, const char* program);

 private:
  static void on_activate(GtkApplication*, gpointer);
  template <int signal>
  static gboolean end_on_signal(gpointer data);
  void create_main_window();
  /// Asks for the page's load, starting the load's clock.
  void load_page();
  void focus_main_window();
  void deliver_page_event(const std::string& event, const std::string& payload_json);
  void page_process_ended(WebKitWebProcessTerminationReason reason);
  void carry_out(PageWatch::Step step);
  void arm_page_watch_timer();

  struct Listener {
    EventHandler handler;
    bool once = false;
  };

  std::string id_;
  AppContext context_;
  std::optional<WebContextOptions> web_options_;
  std::optional<std::filesystem::path> lock_folder_;
  AssetGrants grants_;
  GtkShellServices services_;
  SetupHook setup_hook_;
  PageLoadHook page_load_hook_;
  Dispatcher dispatcher_;
  ConsoleSink console_sink_ = [](const std::string& level, const std::string& text) {
    write_console_line(level, text);
  };
  std::multimap<std::string, std::shared_ptr<Listener>> listeners_;
  GtkApplication* application_ = nullptr;
  WebKitWebContext* web_context_ = nullptr;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<SingleInstanceFallback> fallback_;
  std::optional<int> exit_code_;
  PageRestarts page_restarts_;
  PageWatch page_watch_;
  guint page_watch_timer_ = 0;
  PageSilentDialog page_silent_dialog_;
  FatalMessage fatal_message_;
};

}  // namespace zephlora::shell
