/*
 * Asks the window manager a question on behalf of a throwaway X window and turns the answer into a
 * callback on the GTK main loop. One heap-allocated record holds the callback and what identifies
 * the answer; it passes from the requesting function to the event filter and then to the idle
 * call, which frees it.
 */
#include "window_manager_round_trip.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include <utility>

namespace zephlora::shell::testing {
namespace {

struct RoundTrip {
  Display* display;
  Window asking;  // the unmanaged window the manager answers on
  Atom extents;
  std::function<void()> done;
  // Set at the first answer, so another one arriving before the idle call runs cannot queue a
  // second call that would use the deleted record.
  bool answered = false;
};

GdkFilterReturn on_event(GdkXEvent* native, GdkEvent*, gpointer data) {
  auto* trip = static_cast<RoundTrip*>(data);
  const auto* event = static_cast<const XEvent*>(native);
  if (trip->answered || event->type != PropertyNotify || event->xproperty.window != trip->asking ||
      event->xproperty.atom != trip->extents) {
    return GDK_FILTER_CONTINUE;
  }
  trip->answered = true;
  // The events taken from the display before this one are handled first: the idle call comes after them.
  g_idle_add(
      [](gpointer data) -> gboolean {
        auto* trip = static_cast<RoundTrip*>(data);
        gdk_window_remove_filter(nullptr, on_event, trip);
        XDestroyWindow(trip->display, trip->asking);
        XFlush(trip->display);
        trip->done();
        delete trip;
        return G_SOURCE_REMOVE;
      },
      trip);
  return GDK_FILTER_REMOVE;
}

}  // namespace

void round_trip_through_window_manager(GtkWindow* window, std::function<void()> done) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  Display* xdisplay = GDK_DISPLAY_XDISPLAY(display);
  const Window root = DefaultRootWindow(xdisplay);
  const Window asking = XCreateSimpleWindow(xdisplay, root, 0, 0, 1, 1, 0, 0, 0);
  // Must precede the request: the server reports property changes only to clients that have
  // selected them.
  XSelectInput(xdisplay, asking, PropertyChangeMask);
  auto* trip = new RoundTrip{xdisplay, asking, gdk_x11_get_xatom_by_name_for_display(display, "_NET_FRAME_EXTENTS"),
                             std::move(done)};
  // Null means events of every window; the asking window was made with plain Xlib, so it has no
  // GdkWindow to attach a filter to.
  gdk_window_add_filter(nullptr, on_event, trip);

  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = asking;
  request.xclient.message_type = gdk_x11_get_xatom_by_name_for_display(display, "_NET_REQUEST_FRAME_EXTENTS");
  request.xclient.format = 32;
  // Sent to the root with these masks, the message reaches the client that manages its children.
  XSendEvent(xdisplay, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(xdisplay);
}

}  // namespace zephlora::shell::testing
