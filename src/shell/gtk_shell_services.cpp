/*
 * Serves the host's shell commands with GTK calls made on the window's thread. Window queries and
 * changes go through `on_window_thread`, look the window up anew through `window_` and answer
 * `no_window` when there is none. File dialogs are only opened there: the response handler fulfils
 * a promise while the caller waits on its own thread. `emit` merely posts its work and gets no
 * result back. Sizes and positions cross this interface in physical pixels, which are GTK's
 * logical pixels times the scale factor.
 */
#include "shell/gtk_shell_services.h"

#include <gtk/gtk.h>

#include <cmath>
#include <future>

#include "commands/clipboard_texts.h"
#include "host/save_folder.h"
#include "shell/bridge_protocol.h"
#include "shell/main_window.h"
#include "shell/window_thread.h"
#include "threads/worker_pool.h"

namespace zephlora::shell {
namespace {

const Failure no_window{"The window is not open"};

/// The window's integer scale factor: physical pixels per logical pixel.
int scale_of(MainWindow& window) { return gtk_widget_get_scale_factor(GTK_WIDGET(window.window())); }

// The new filter has a floating reference, which `gtk_file_chooser_add_filter` takes over in
// `run_dialog`; that is why it is not released here.
GtkFileFilter* gtk_filter(const FileFilter& filter) {
  GtkFileFilter* made = gtk_file_filter_new();
  gtk_file_filter_set_name(made, filter.name.c_str());
  for (const auto& extension : filter.extensions) {
    // Case-insensitive: "*.[rR][eE][pP][lL][yY]".
    std::string pattern = "*.";
    for (char c : extension) {
      // Only ASCII letters become a two-case class; digits and other bytes are copied as they are,
      // so `mp4` gives `*.[mM][pP]4`.
      if (g_ascii_isalpha(c))
        pattern += std::string("[") + g_ascii_tolower(c) + g_ascii_toupper(c) + "]";
      else
        pattern += c;
    }
    gtk_file_filter_add_pattern(made, pattern.c_str());
  }
  return made;
}

using ChosenFiles = std::optional<std::vector<std::filesystem::path>>;

/// One open file dialog and the promise of its answer.
struct DialogRun {
  GtkFileChooserNative* dialog;
  std::promise<ChosenFiles> answer;
};

// Ends a dialog's run: it takes the answer, releases the dialog and deletes the DialogRun, so it
// must run just once for each.
void on_dialog_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* run = static_cast<DialogRun*>(data);
  // Stays without a value unless the player accepts, which lets callers tell a cancelled dialog
  // from a list.
  ChosenFiles chosen;
  if (response == GTK_RESPONSE_ACCEPT) {
    chosen.emplace();
    GSList* files = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    for (GSList* item = files; item; item = item->next) {
      chosen->emplace_back(static_cast<char*>(item->data));
      // GTK hands over both the list and its strings; each name is freed once the path holds a
      // copy, the list itself after the loop.
      g_free(item->data);
    }
    g_slist_free(files);
  }
  // Must come before the delete: a promise destroyed without a value would make the waiting `get`
  // throw broken_promise. The future keeps the shared state alive after `run` is gone.
  run->answer.set_value(std::move(chosen));
  g_object_unref(run->dialog);
  delete run;
}

/// Shows a native file dialog without an owner window and waits, off the window's thread, until the
/// player closes it: the chosen files, or none when cancelled. The window stays usable meanwhile.
ChosenFiles run_dialog(GtkFileChooserAction action, const FileFilter* filter, bool multiple,
                       std::string_view suggested_name) {
  // Capturing by reference works because the caller waits here until the lambda has returned its
  // future.
  auto answer = on_window_thread([&] {
    auto* run = new DialogRun{gtk_file_chooser_native_new(nullptr, nullptr, action, nullptr, nullptr), {}};
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(run->dialog);
    gtk_file_chooser_set_select_multiple(chooser, multiple);
    if (filter) gtk_file_chooser_add_filter(chooser, gtk_filter(*filter));
    if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
      gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
      gtk_file_chooser_set_current_name(chooser, std::string(suggested_name).c_str());
      const auto folder = save_dialog_folder(g_get_user_special_dir(G_USER_DIRECTORY_PICTURES), g_get_home_dir());
      gtk_file_chooser_set_current_folder(chooser, folder.c_str());
    }
    // Taken before the dialog is shown, because from then on `run` belongs to the response
    // handler, which deletes it.
    auto future = run->answer.get_future();
    g_signal_connect(run->dialog, "response", G_CALLBACK(on_dialog_response), run);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(run->dialog));
    return future;
  });
  // Waiting for the player must not hold one of the worker pool's threads.
  ChosenFiles chosen;
  // On the window's thread this wait would never end, since the response that fulfils the promise
  // is delivered there.
  run_blocking([&] { chosen = answer.get(); });
  return chosen;
}

// A cancelled dialog and an empty list both come out as no path.
std::optional<std::filesystem::path> first_of(std::optional<std::vector<std::filesystem::path>> files) {
  if (!files || files->empty()) return std::nullopt;
  return files->front();
}

}  // namespace

// `grants` is kept by reference and must outlive this object.
GtkShellServices::GtkShellServices(AssetGrants& grants, std::function<MainWindow*()> window)
    : grants_(grants), window_(std::move(window)) {}

void GtkShellServices::emit(std::string_view event, const nlohmann::json& payload) {
  // The name and the payload become strings of their own here, because the posted lambda may run
  // after the caller's view and JSON are gone. It also holds `this`, so the services must still
  // exist then.
  std::string name(event);
  // With the `replace` handler, invalid UTF-8 turns into U+FFFD; the default handler would throw.
  std::string text = payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  post_to_window_thread([this, name, text] {
    // Without a window the event is dropped silently, as the caller has no result to check.
    if (MainWindow* window = window_()) window->send_to_page(bridge::host_event_kind, name, text);
  });
}

Status GtkShellServices::grant_asset(const std::shared_ptr<const HeldFolder>& root,
                                     const std::filesystem::path& relative) {
  return grants_.grant(root, relative);
}

// The dialogs are awaited by the asynchronous commands on worker threads, never on the window's thread.
std::optional<std::filesystem::path> GtkShellServices::pick_folder() {
  return first_of(run_dialog(GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, nullptr, false, {}));
}

std::optional<std::vector<std::filesystem::path>> GtkShellServices::pick_files(const FileFilter& filter) {
  return run_dialog(GTK_FILE_CHOOSER_ACTION_OPEN, &filter, true, {});
}

std::optional<std::filesystem::path> GtkShellServices::pick_save_path(std::string_view suggested_name,
                                                                      const FileFilter& filter) {
  return first_of(run_dialog(GTK_FILE_CHOOSER_ACTION_SAVE, &filter, false, suggested_name));
}

Status GtkShellServices::set_zoom_factor(double factor) {
  return on_window_thread([this, factor]() -> Status {
    MainWindow* window = window_();
    if (!window) return no_window;
    webkit_web_view_set_zoom_level(window->view(), factor);
    return success();
  });
}

Result<bool> GtkShellServices::is_maximized() {
  return on_window_thread([this]() -> Result<bool> {
    MainWindow* window = window_();
    if (!window) return no_window;
    return static_cast<bool>(gtk_window_is_maximized(window->window()));
  });
}

Result<bool> GtkShellServices::is_fullscreen() {
  return on_window_thread([this]() -> Result<bool> {
    MainWindow* window = window_();
    if (!window) return no_window;
    // Null until the window is realized, which counts as not fullscreen.
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window->window()));
    return surface && (gdk_window_get_state(surface) & GDK_WINDOW_STATE_FULLSCREEN) != 0;
  });
}

Result<std::optional<MonitorInfo>> GtkShellServices::current_monitor() {
  return on_window_thread([this]() -> Result<std::optional<MonitorInfo>> {
    MainWindow* window = window_();
    if (!window) return no_window;
    GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window->window()));
    GdkMonitor* monitor =
        surface ? gdk_display_get_monitor_at_window(gdk_window_get_display(surface), surface) : nullptr;
    // An unknown monitor is a success with an empty value, distinct from the `no_window` failure.
    if (!monitor) return std::optional<MonitorInfo>();
    int scale = gdk_monitor_get_scale_factor(monitor);
    GdkRectangle area;
    // The work area leaves out panels and docks and comes in logical pixels: at scale 2, an area
    // of 1920 by 1040 is reported as 3840 by 2080.
    gdk_monitor_get_workarea(monitor, &area);
    return std::optional<MonitorInfo>(MonitorInfo{static_cast<double>(scale), area.x * scale, area.y * scale,
                                                  static_cast<std::uint32_t>(area.width * scale),
                                                  static_cast<std::uint32_t>(area.height * scale)});
  });
}

Status GtkShellServices::set_size(WindowSize size) {
  return on_window_thread([this, size]() -> Status {
    MainWindow* window = window_();
    if (!window) return no_window;
    int scale = scale_of(*window);
    // Rounded to the nearest logical pixel and kept at 1 or more, since GTK needs positive sizes:
    // at scale 2, a width of 1281 gives 641 and a width of 0 gives 1.
    gtk_window_resize(window->window(), std::max(1, static_cast<int>(std::lround(double(size.width) / scale))),
                      std::max(1, static_cast<int>(std::lround(double(size.height) / scale))));
    return success();
  });
}

Result<WindowPosition> GtkShellServices::outer_position() {
  return on_window_thread([this]() -> Result<WindowPosition> {
    MainWindow* window = window_();
    if (!window) return no_window;
    int scale = scale_of(*window);
    gint x = 0, y = 0;
    gtk_window_get_position(window->window(), &x, &y);
    return WindowPosition{x * scale, y * scale};
  });
}

Result<WindowSize> GtkShellServices::outer_size() {
  return on_window_thread([this]() -> Result<WindowSize> {
    MainWindow* window = window_();
    if (!window) return no_window;
    int scale = scale_of(*window);
    gint width = 0, height = 0;
    gtk_window_get_size(window->window(), &width, &height);
    return WindowSize{static_cast<std::uint32_t>(width * scale), static_cast<std::uint32_t>(height * scale)};
  });
}

Status GtkShellServices::set_position(WindowPosition position) {
  return on_window_thread([this, position]() -> Status {
    MainWindow* window = window_();
    if (!window) return no_window;
    int scale = scale_of(*window);
    // Integer division drops the remainder towards zero, so at scale 2 both 100 and 101 move the
    // window to 50, and -101 moves it to -50.
    gtk_window_move(window->window(), position.x / scale, position.y / scale);
    return success();
  });
}

Status GtkShellServices::set_clipboard_image(const Picture& image) {
  // The pixels must be RGBA rows without padding, matching the row stride of width * 4 given
  // below: a 2 by 3 picture needs exactly 24 bytes. Widening to size_t before multiplying keeps
  // large dimensions from wrapping in 32 bits.
  if (image.channels != 4 || image.width == 0 || image.height == 0 ||
      image.pixels.size() != std::size_t(image.width) * image.height * 4)
    return Failure{std::string(clipboard_texts::not_convertible)};
  return on_window_thread([&image]() -> Status {
    // `g_bytes_new` copies the pixels, so the clipboard's picture does not depend on `image` after
    // this call returns.
    GBytes* bytes = g_bytes_new(image.pixels.data(), image.pixels.size());
    GdkPixbuf* picture = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(image.width),
                                                   static_cast<int>(image.height), static_cast<int>(image.width * 4));
    // The pixbuf holds its own reference to the bytes, and the clipboard later takes its own to
    // the pixbuf, so both local references are given up.
    g_bytes_unref(bytes);
    if (!picture) return Failure{std::string(clipboard_texts::not_convertible)};
    gtk_clipboard_set_image(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), picture);
    g_object_unref(picture);
    return success();
  });
}

}  // namespace zephlora::shell
