#pragma once
// A round trip through the window manager, for tests that change a window's size or place one step after
// another under a manager.
#include <gtk/gtk.h>

#include <functional>

namespace zephlora::shell::testing {

/// Calls `done` on the main loop once every notice the window manager sent about `window` before this call
/// has reached GTK and been handled. The manager is asked for the frame extents of a window of our own that
/// it does not manage (never shown) and answers by setting the property _NET_FRAME_EXTENTS on it; it
/// handles requests in the order they were made, so that change comes after its answers to every earlier
/// move and resize. Needs a manager that answers that request (evilwm does); without one, `done` is never
/// called.
void round_trip_through_window_manager(GtkWindow* window, std::function<void()> done);

}  // namespace zephlora::shell::testing
