#pragma once
// The window "main": a frameless GTK window holding the web view with the embedded page. It holds its
// own references to the window and the view, and its signal handlers end with it.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app_context.h"

namespace zephlora::shell {

struct MainWindowCallbacks {
  /// A request from the page (already checked to come from our page); true when it was taken.
  std::function<bool(WebKitWebView*, WebKitUserMessage*)> on_page_message;
  /// Every load event of the page.
  std::function<void(WebKitWebView*, WebKitLoadEvent)> on_load;
  /// The page's web process has ended (crashed, out of memory, or ended by a call); the view then shows
  /// nothing live until a page is loaded again.
  std::function<void(WebKitWebProcessTerminationReason)> on_process_ended;
  /// WebKit's report of whether the page's web process answers (it says "no" some seconds after a message
  /// went unanswered, "yes" when the process answers again).
  std::function<void(bool responsive)> on_responsiveness;
  /// The player pressed or released a button or a key, or scrolled, over the window; called before the
  /// web view takes the input.
  std::function<void()> on_input;
};

class MainWindow {
 public:
  MainWindow(GtkApplication* application, WebKitWebContext* context, const WindowConfig& config,
             MainWindowCallbacks callbacks);
  /// Disconnects its handlers; a window still open is destroyed.
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }
  const std::string& label() const { return label_; }

  /// Shows the window, focused.
  void show();
  /// Loads the page (a file of the embedded page) into the view, afresh.
  void load_page(const std::string& page);
  /// Ends the page's web process (stuck or not); the view then reports its end as ended by a call.
  void end_page_process();

  /// Asks the page's web process something it answers at once from its main thread; `answered` runs once,
  /// on the window's thread, when the answer arrives or no answer can come any more (the process ended).
  void ask_page(std::function<void()> answered);

  /// Sends a notification to the page (kind: host event or drag-and-drop), if our page is shown.
  void send_to_page(std::string_view kind, std::string_view name, const std::string& payload_json);

  // Window operations for the page's title bar.
  void start_dragging();
  void minimize();
  void toggle_maximize();
  void close();
  /// Restores the window from the minimised state, then gives it the keyboard focus.
  void restore_and_focus();

  /// Delivers dropped files to the page as a drag-and-drop event of type "drop".
  void deliver_drop(const std::vector<std::string>& paths);

  /// True when the web view shows our own page (main frame on our scheme).
  bool shows_our_page() const;

  /// True once the window has been closed: it takes no operations any more.
  bool closed() const { return closed_; }

 private:
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer);
  static gboolean on_user_message(WebKitWebView*, WebKitUserMessage*, gpointer);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent, gpointer);
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer);
  static void on_responsiveness_changed(WebKitWebView*, GParamSpec*, gpointer);
  static gboolean on_button_press(GtkWidget*, GdkEventButton*, gpointer);
  static gboolean on_event(GtkWidget*, GdkEvent*, gpointer);
  static void on_drag_data_received(GtkWidget*, GdkDragContext*, gint, gint, GtkSelectionData*, guint, guint, gpointer);
  static gboolean on_drag_drop(GtkWidget*, GdkDragContext*, gint, gint, guint, gpointer);

  struct Press {
    guint button = 0;
    gint x_root = 0;
    gint y_root = 0;
    guint32 time = GDK_CURRENT_TIME;
  };

  std::string label_;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  MainWindowCallbacks callbacks_;
  Press last_press_;
  bool closed_ = false;
  // The files of the current drag: WebKit asks for them when the drag enters, GTK may also hand them
  // over only after the drop; the page gets one drop event, whichever comes last.
  GdkDragContext* drag_ = nullptr;  // not owned; only compared
  std::vector<std::string> drag_paths_;
  bool drag_dropped_ = false;
  bool drop_delivered_ = false;
  void track_drag(GdkDragContext* drag);
  void deliver_drop_once();
};

/// The local paths of a "text/uri-list" selection; addresses that are not local files, and paths that are not
/// UTF-8 text, are left out.
std::vector<std::string> paths_from_uri_list(const char* const* uris);

}  // namespace zephlora::shell
