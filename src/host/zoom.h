#pragma once
// `zoom`: scales the page and the window together in eight steps; the window's designed size is
// 1350 x 806 logical pixels at 100 %.
#include <array>
#include <cstdint>

#include "base/result.h"
#include "commands/commands.h"
#include "commands/reply.h"
#include "commands/shell_services.h"

namespace zephlora {

inline constexpr std::array<std::uint32_t, 8> zoom_steps{75, 90, 100, 110, 125, 150, 175, 200};

/// The window's size in physical pixels at a zoom factor on a monitor: the base size times the factor
/// times the monitor's scale, halves rounded away from zero, limited to the work area.
WindowSize zoomed_window_size(double factor, const MonitorInfo& monitor);

/// The window's top-left corner moved the least distance that keeps it inside the work area; a window
/// larger than the work area goes to its left or top edge.
WindowPosition position_inside_work_area(WindowPosition position, WindowSize outer, const MonitorInfo& monitor);

/// Sets the web view's zoom and, unless the window is maximised or full screen, resizes it and keeps it
/// inside its monitor's work area. "Invalid zoom" for a value outside the steps.
Status zoom(ShellServices& shell, std::uint32_t percent);

/// The command: `value`.
Reply zoom_command(CommandContext& context, const Request& request);

}  // namespace zephlora
