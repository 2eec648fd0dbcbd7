#include "shell/main_window.h"

#include <signal.h>
#include <unistd.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "shell/bridge_protocol.h"
#include "web_process/webkit_processes.h"

namespace zephlora::shell {
namespace {

bool is_page_address(const char* uri) {
  return uri != nullptr && g_str_has_prefix(uri, (std::string(page_origin) + "/").c_str());
}

// The window's icon (_NET_WM_ICON) from a picture of the embedded page, at the sizes window managers and
// task bars ask for. A page without that picture leaves the window without an icon.
void set_window_icon(GtkWindow* window, const std::string& page_file) {
  const std::string resource = std::string(page_resource_prefix) + "/" + page_file;
  GList* icons = nullptr;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    if (GdkPixbuf* icon = gdk_pixbuf_new_from_resource_at_scale(resource.c_str(), size, size, TRUE, nullptr))
      icons = g_list_append(icons, icon);
  }
  if (icons) gtk_window_set_icon_list(window, icons);
  g_list_free_full(icons, g_object_unref);
}

}  // namespace

MainWindow::MainWindow(GtkApplication* application, WebKitWebContext* context, const WindowConfig& config,
                       MainWindowCallbacks callbacks)
    : label_(config.label), callbacks_(std::move(callbacks)) {
  window_ = GTK_WINDOW(gtk_application_window_new(application));
  gtk_window_set_title(window_, config.title.c_str());
  set_window_icon(window_, config.icon);
  gtk_window_set_default_size(window_, config.width, config.height);
  gtk_window_set_position(window_, GTK_WIN_POS_NONE);
  gtk_window_set_resizable(window_, config.resizable);
  gtk_window_set_decorated(window_, config.decorated);
  gtk_window_set_skip_taskbar_hint(window_, config.skip_taskbar);
  gtk_window_set_keep_above(window_, config.keep_above);
  gtk_window_set_focus_on_map(window_, TRUE);
  gtk_widget_set_name(GTK_WIDGET(window_), config.label.c_str());

  g_object_ref(window_);  // GTK owns the toplevel; ours keeps the object until this ends
  view_ = WEBKIT_WEB_VIEW(g_object_ref_sink(webkit_web_view_new_with_context(context)));
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  // With compositing, WebKitGTK redraws the whole window with GL on every animation frame, even when only
  // the small loading indicator moves; without a GPU that GL runs on the CPU and took more than a core
  // during a scan. The page draws the same without it.
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // WebKitGTK has no zoom keys of its own; the page handles Ctrl +/-/0 and asks the host to zoom.

  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_, "user-message-received", G_CALLBACK(on_user_message), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
  g_signal_connect(view_, "notify::is-web-process-responsive", G_CALLBACK(on_responsiveness_changed), this);
  g_signal_connect(view_, "button-press-event", G_CALLBACK(on_button_press), this);
  // "event" comes before the kind's own signal, so before WebKit's handlers: the player's input is seen even
  // when WebKit holds it back for a page that does not answer.
  g_signal_connect(view_, "event", G_CALLBACK(on_event), this);
  g_signal_connect(view_, "drag-data-received", G_CALLBACK(on_drag_data_received), this);
  g_signal_connect(view_, "drag-drop", G_CALLBACK(on_drag_drop), this);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  g_signal_connect(window_, "destroy",
                   G_CALLBACK(+[](GtkWidget*, gpointer data) { static_cast<MainWindow*>(data)->closed_ = true; }),
                   this);
}

MainWindow::~MainWindow() {
  g_signal_handlers_disconnect_by_data(view_, this);
  g_signal_handlers_disconnect_by_data(window_, this);
  if (!closed_) gtk_widget_destroy(GTK_WIDGET(window_));
  g_object_unref(view_);
  g_object_unref(window_);
}

void MainWindow::show() {
  gtk_widget_show_all(GTK_WIDGET(window_));
  gtk_window_present(window_);
  gtk_widget_grab_focus(GTK_WIDGET(view_));
}

void MainWindow::load_page(const std::string& page) {
  if (!closed_) webkit_web_view_load_uri(view_, (std::string(page_origin) + "/" + page).c_str());
}

void MainWindow::end_page_process() {
  if (closed_) return;
  // WebKit ends the process with SIGKILL, which ends a stopped one too; but one stopped before it had
  // finished starting has not told WebKit its pid yet, and killing it then makes WebKit end the program.
  // Woken up instead, it finishes starting and finds its page gone. The window has one page, so every web
  // process of the program is that page's; those of now only: the call may start the page's next one.
  const pid_t self = ::getpid();
  const auto processes = children_named("/proc", self, web_process_name);
  webkit_web_view_terminate_web_process(view_);
  for (const auto& process : processes) signal_recorded_child("/proc", self, process, SIGCONT);
}

void MainWindow::ask_page(std::function<void()> answered) {
  if (closed_) return;
  auto* held = new std::function<void()>(std::move(answered));
  webkit_web_view_send_message_to_page(
      view_, webkit_user_message_new(bridge::ping_message, nullptr), nullptr,
      +[](GObject* view, GAsyncResult* result, gpointer data) {
        std::unique_ptr<std::function<void()>> answered(static_cast<std::function<void()>*>(data));
        // An error means no answer can come (the process ended, which the web view reports on its own).
        g_autoptr(WebKitUserMessage) reply =
            webkit_web_view_send_message_to_page_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
        (*answered)();
      },
      held);
}

bool MainWindow::shows_our_page() const { return !closed_ && is_page_address(webkit_web_view_get_uri(view_)); }

void MainWindow::send_to_page(std::string_view kind, std::string_view name, const std::string& payload_json) {
  if (!shows_our_page()) return;
  std::string kind_text(kind), name_text(name);
  WebKitUserMessage* message = webkit_user_message_new(
      bridge::event_message, g_variant_new("(sss)", kind_text.c_str(), name_text.c_str(), payload_json.c_str()));
  webkit_web_view_send_message_to_page(view_, message, nullptr, nullptr, nullptr);
}

void MainWindow::start_dragging() {
  if (closed_) return;
  if (last_press_.button == 0) return;
  gtk_window_begin_move_drag(window_, static_cast<gint>(last_press_.button), last_press_.x_root, last_press_.y_root,
                             last_press_.time);
}

void MainWindow::minimize() {
  if (!closed_) gtk_window_iconify(window_);
}

void MainWindow::toggle_maximize() {
  if (closed_) return;
  if (gtk_window_is_maximized(window_))
    gtk_window_unmaximize(window_);
  else
    gtk_window_maximize(window_);
}

void MainWindow::close() {
  if (!closed_) gtk_window_close(window_);
}

void MainWindow::restore_and_focus() {
  if (closed_) return;
  gtk_window_deiconify(window_);
  gtk_window_present(window_);
}

void MainWindow::deliver_drop(const std::vector<std::string>& paths) {
  nlohmann::json payload = {{"type", "drop"}, {"paths", paths}};
  send_to_page(bridge::drag_drop_kind, "drag-drop",
               payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

gboolean MainWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                      gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  // The page never navigates away from itself and never opens windows; links go through `link`.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    if (is_page_address(webkit_uri_request_get_uri(request))) {
      webkit_policy_decision_use(decision);
      return TRUE;
    }
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean MainWindow::on_user_message(WebKitWebView* view, WebKitUserMessage* message, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  if (!self->shows_our_page()) {
    webkit_user_message_send_reply(message,
                                   webkit_user_message_new(bridge::failure_reply, g_variant_new_string("Refused")));
    return TRUE;
  }
  return self->callbacks_.on_page_message && self->callbacks_.on_page_message(view, message);
}

void MainWindow::on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  if (self->callbacks_.on_load) self->callbacks_.on_load(view, event);
}

void MainWindow::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  if (self->callbacks_.on_process_ended) self->callbacks_.on_process_ended(reason);
}

void MainWindow::on_responsiveness_changed(WebKitWebView* view, GParamSpec*, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  if (self->callbacks_.on_responsiveness)
    self->callbacks_.on_responsiveness(webkit_web_view_get_is_web_process_responsive(view));
}

gboolean MainWindow::on_button_press(GtkWidget*, GdkEventButton* event, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  if (event->type == GDK_BUTTON_PRESS)
    self->last_press_ = {event->button, static_cast<gint>(event->x_root), static_cast<gint>(event->y_root),
                         event->time};
  return FALSE;  // the page gets the press as well
}

gboolean MainWindow::on_event(GtkWidget*, GdkEvent* event, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  switch (event->type) {
    case GDK_BUTTON_PRESS:
    case GDK_BUTTON_RELEASE:
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
    case GDK_SCROLL:
      if (self->callbacks_.on_input) self->callbacks_.on_input();
      break;
    default:
      break;
  }
  return FALSE;  // the web view gets the input as ever
}

void MainWindow::track_drag(GdkDragContext* drag) {
  if (drag == drag_) return;
  drag_ = drag;
  drag_paths_.clear();
  drag_dropped_ = false;
  drop_delivered_ = false;
}

void MainWindow::deliver_drop_once() {
  if (!drag_dropped_ || drop_delivered_ || drag_paths_.empty()) return;
  drop_delivered_ = true;
  deliver_drop(drag_paths_);
}

void MainWindow::on_drag_data_received(GtkWidget*, GdkDragContext* drag, gint, gint, GtkSelectionData* selection, guint,
                                       guint, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  g_auto(GStrv) uris = gtk_selection_data_get_uris(selection);
  if (!uris) return;
  self->track_drag(drag);
  self->drag_paths_ = paths_from_uri_list(uris);
  self->deliver_drop_once();
}

gboolean MainWindow::on_drag_drop(GtkWidget*, GdkDragContext* drag, gint, gint, guint, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  self->track_drag(drag);
  self->drag_dropped_ = true;
  self->deliver_drop_once();
  return FALSE;  // WebKit finishes the drop; a file address that would replace the page is refused above
}

std::vector<std::string> paths_from_uri_list(const char* const* uris) {
  std::vector<std::string> paths;
  for (; uris && *uris; ++uris) {
    g_autofree gchar* path = g_filename_from_uri(*uris, nullptr, nullptr);
    if (!path) continue;
    // The page names files by text: a path that is not UTF-8 could only reach it altered, so it is left out.
    if (g_utf8_validate(path, -1, nullptr)) paths.emplace_back(path);
  }
  return paths;
}

}  // namespace zephlora::shell
