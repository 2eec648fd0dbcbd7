/*
 * Turns a zoom percentage into a page factor, a window size and a window position. The command
 * checks the percentage, scales the page, and then resizes and moves the window if it is neither
 * maximised nor full screen. Size and position are worked out by pure functions from the monitor's
 * data, and the new size feeds the position.
 */
#include "host/zoom.h"

#include <algorithm>
#include <cmath>

#include "commands/arguments.h"

namespace zephlora {
namespace {

constexpr double base_width = 1350.0;
constexpr double base_height = 806.0;

// At 125 % on a scale of 1, the width is 1350 * 1.25 = 1687.5, rounded to 1688, or the limit if
// that is smaller.
std::uint32_t scaled_length(double base, double factor, double scale, std::uint32_t limit) {
  const double rounded = std::round(base * factor * scale);
  // Written as a negation so that NaN gives 0 too; converting NaN or an out-of-range double to an
  // integer would be undefined.
  if (!(rounded > 0.0)) return 0;
  if (rounded >= static_cast<double>(limit)) return limit;
  return static_cast<std::uint32_t>(rounded);
}

// With an area from 0 to 1920 and a window 1688 wide, room is 232: an edge at 400 moves to 232,
// one at -10 to 0. The sums use 64 bits because area edge plus room can exceed 32.
std::int32_t edge_inside(std::int32_t edge, std::uint32_t outer, std::int32_t area_edge, std::uint32_t area_length) {
  const std::int64_t room = area_length > outer ? static_cast<std::int64_t>(area_length - outer) : 0;
  const std::int64_t lowest = area_edge;
  const std::int64_t highest = lowest + room;
  const std::int64_t placed = std::min(std::max<std::int64_t>(edge, lowest), highest);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(placed, INT32_MIN, INT32_MAX));
}

}  // namespace

WindowSize zoomed_window_size(double factor, const MonitorInfo& monitor) {
  return WindowSize{scaled_length(base_width, factor, monitor.scale, monitor.width),
                    scaled_length(base_height, factor, monitor.scale, monitor.height)};
}

WindowPosition position_inside_work_area(WindowPosition position, WindowSize outer, const MonitorInfo& monitor) {
  return WindowPosition{edge_inside(position.x, outer.width, monitor.left, monitor.width),
                        edge_inside(position.y, outer.height, monitor.top, monitor.height)};
}

Status zoom(ShellServices& shell, std::uint32_t percent) {
  if (std::find(zoom_steps.begin(), zoom_steps.end(), percent) == zoom_steps.end()) return Failure{"Invalid zoom"};
  const double factor = percent / 100.0;
  // The page is scaled first, so a failure in a later step leaves the new page zoom with the
  // window not fully adjusted.
  ZEPHLORA_TRY(shell.set_zoom_factor(factor));

  ZEPHLORA_TRY_AS(maximized, shell.is_maximized());
  if (*maximized) return success();
  ZEPHLORA_TRY_AS(fullscreen, shell.is_fullscreen());
  if (*fullscreen) return success();

  ZEPHLORA_TRY_AS(monitor, shell.current_monitor());
  // Without a known monitor there is no scale or area to size against, so the page zoom alone
  // counts as success.
  if (!monitor->has_value()) return success();

  const WindowSize size = zoomed_window_size(factor, **monitor);
  ZEPHLORA_TRY(shell.set_size(size));
  // The window is placed from the size it is being given: the desktop carries a resize out later, so
  // the window's size read now would still be the old one.
  ZEPHLORA_TRY_AS(position, shell.outer_position());
  return shell.set_position(position_inside_work_area(*position, size, **monitor));
}

Reply zoom_command(CommandContext& context, const Request& request) {
  ZEPHLORA_TRY_AS(value, bind_u32(request, "value"));
  ZEPHLORA_TRY(zoom(context.shell, *value));
  return nlohmann::json(nullptr);
}

}  // namespace zephlora
