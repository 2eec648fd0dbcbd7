/*
 * Checks how a zoom percentage becomes a window size and place, and how the command applies them
 * to a fake shell. The first two tests feed the calculations tables of inputs and expected
 * results. The others run zoom() and read what the fake holds afterwards: factor, size, position,
 * and window_calls, the operations by name in call order. That order matters, because a failure,
 * or a window that must not be resized, ends the command early.
 */
#include "host/zoom.h"

#include <gtest/gtest.h>

#include "../support/fake_shell_services.h"

namespace zephlora::testing {
namespace {

TEST(ZoomedWindowSize, ScalesTheBaseSizeRoundsHalvesUpAndStaysInTheWorkArea) {
  const MonitorInfo large{1.0, 0, 0, 10'000, 10'000};
  // The expected size is 1350 x 806 times the zoom times the monitor's scale, rounded, then cut to
  // the work area. For 125 percent at scale 1.25 that is 2109.375 x 1259.375, so 2109 x 1259; 200
  // percent at 1.5 gives 4050 x 2418, which a 1920 x 1040 area cuts to its own size.
  const struct {
    std::uint32_t percent;
    double scale;
    std::uint32_t area_width, area_height;
    std::uint32_t width, height;
  } cases[] = {
      {75, 1.0, 10'000, 10'000, 1013, 605},  // 1012.5 and 604.5
      {90, 1.0, 10'000, 10'000, 1215, 725},    {100, 1.0, 10'000, 10'000, 1350, 806},
      {110, 1.0, 10'000, 10'000, 1485, 887},   {100, 1.25, 10'000, 10'000, 1688, 1008},
      {125, 1.25, 10'000, 10'000, 2109, 1259}, {200, 1.5, 10'000, 10'000, 4050, 2418},
      {200, 1.5, 1920, 1040, 1920, 1040},      {150, 1.0, 1920, 1040, 1920, 1040},  // 2025 x 1209
      {125, 1.0, 1920, 1040, 1688, 1008},
  };
  for (const auto& c : cases) {
    MonitorInfo monitor = large;
    monitor.scale = c.scale;
    monitor.width = c.area_width;
    monitor.height = c.area_height;
    const auto size = zoomed_window_size(c.percent / 100.0, monitor);
    EXPECT_EQ(size.width, c.width) << c.percent << " at " << c.scale;
    EXPECT_EQ(size.height, c.height) << c.percent << " at " << c.scale;
  }
}

TEST(PositionInsideWorkArea, MovesTheWindowTheLeastToStayInside) {
  const MonitorInfo area{1.0, 0, 0, 1920, 1040};
  const MonitorInfo offset{1.0, -1920, 40, 1920, 1000};  // a monitor left of the main one, bar on top
  // An edge that sticks out is pulled back: 800 + 1350 passes 1920, so x becomes 1920 - 1350 =
  // 570. For a window larger than the area the left and top edges win, giving 0 rather than 1920 -
  // 2000 = -80. The offset area spans x from -1920 to 0 and y from 40 to 1040.
  const struct {
    MonitorInfo area;
    WindowPosition position;
    WindowSize outer;
    WindowPosition expected;
  } cases[] = {
      {area, {100, 50}, {1350, 806}, {100, 50}},    // inside: stays
      {area, {800, 50}, {1350, 806}, {570, 50}},    // past the right edge: right edges meet
      {area, {100, 500}, {1350, 806}, {100, 234}},  // past the bottom edge
      {area, {-30, -10}, {1350, 806}, {0, 0}},      // left of and above the area
      {area, {100, 50}, {1920, 1040}, {0, 0}},      // as large as the area: its top-left corner
      {area, {300, 200}, {2000, 1100}, {0, 0}},     // larger than the area
      {offset, {-100, 0}, {1350, 806}, {-1350, 40}}, {offset, {-2500, 500}, {1350, 806}, {-1920, 234}},
  };
  for (const auto& c : cases) {
    const auto placed = position_inside_work_area(c.position, c.outer, c.area);
    EXPECT_EQ(placed.x, c.expected.x) << c.position.x << "," << c.position.y;
    EXPECT_EQ(placed.y, c.expected.y) << c.position.x << "," << c.position.y;
  }
}

TEST(ZoomCommand, RefusesValuesOutsideTheStepsAndTouchesNothing) {
  // 80, 99 and 101 lie between accepted percentages, so a mere range check would not pass here.
  for (const std::uint32_t value : {0u, 80u, 99u, 101u, 250u, 4'294'967'295u}) {
    FakeShellServices shell;
    const auto result = zoom(shell, value);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "Invalid zoom");
    EXPECT_TRUE(shell.window_calls.empty());
  }
}

TEST(ZoomCommand, ResizesAndMovesTheWindowBackInsideTheWorkArea) {
  FakeShellServices shell;
  shell.monitor = MonitorInfo{1.5, 0, 0, 1920, 1040};
  shell.position = {300, 200};
  ASSERT_TRUE(zoom(shell, 200).ok());
  EXPECT_EQ(shell.zoom_factor, 2.0);
  EXPECT_EQ(shell.size.width, 1920u);
  EXPECT_EQ(shell.size.height, 1040u);
  EXPECT_EQ(shell.position.x, 0);
  EXPECT_EQ(shell.position.y, 0);
  EXPECT_EQ(shell.window_calls,
            (std::vector<std::string>{"set_zoom_factor", "is_maximized", "is_fullscreen", "current_monitor", "set_size",
                                      "outer_position", "set_position"}));
}

TEST(ZoomCommand, PlacesTheWindowFromTheSizeItIsGivenNotTheSizeItStillHas) {
  // The desktop resizes later: right after the request the window still reports its old size.
  struct LaggingShell : FakeShellServices {
    // Lets the fake store the new size, keeps that in pending, then puts the old size back for
    // later reads.
    Status set_size(WindowSize given) override {
      auto done = FakeShellServices::set_size(given);
      pending = size;
      size = old;
      return done;
    }
    WindowSize old{1350, 806};
    WindowSize pending;
  };
  LaggingShell shell;
  shell.monitor = MonitorInfo{1.0, 0, 0, 1920, 1080};
  shell.position = {600, 300};
  ASSERT_TRUE(zoom(shell, 110).ok());
  EXPECT_EQ(shell.pending.width, 1485u);
  EXPECT_EQ(shell.pending.height, 887u);
  // 600 + 1485 passes 1920, so x is 1920 - 1485 = 435, and y is 1080 - 887 = 193. Placing by the
  // old 1350 x 806 would give 570 and 274.
  EXPECT_EQ(shell.position.x, 435);
  EXPECT_EQ(shell.position.y, 193);
}

TEST(ZoomCommand, KeepsAWindowThatFitsWhereItIs) {
  FakeShellServices shell;
  shell.position = {120, 80};
  ASSERT_TRUE(zoom(shell, 75).ok());
  EXPECT_EQ(shell.zoom_factor, 0.75);
  EXPECT_EQ(shell.size.width, 1013u);
  EXPECT_EQ(shell.size.height, 605u);
  EXPECT_EQ(shell.position.x, 120);
  EXPECT_EQ(shell.position.y, 80);
}

TEST(ZoomCommand, MaximisedFullScreenOrMonitorlessWindowOnlyGetsTheFactor) {
  const auto only_factor = [](FakeShellServices& shell, std::vector<std::string> calls) {
    ASSERT_TRUE(zoom(shell, 125).ok());
    EXPECT_EQ(shell.zoom_factor, 1.25);
    // The width the fake starts with, so no resize took place.
    EXPECT_EQ(shell.size.width, 1350u);
    EXPECT_EQ(shell.window_calls, calls);
  };
  FakeShellServices maximized;
  maximized.maximized = true;
  only_factor(maximized, {"set_zoom_factor", "is_maximized"});
  FakeShellServices fullscreen;
  fullscreen.fullscreen = true;
  only_factor(fullscreen, {"set_zoom_factor", "is_maximized", "is_fullscreen"});
  FakeShellServices monitorless;
  monitorless.monitor.reset();
  only_factor(monitorless, {"set_zoom_factor", "is_maximized", "is_fullscreen", "current_monitor"});
}

TEST(ZoomCommand, AFailingWindowOperationEndsTheCommandWithItsText) {
  const std::vector<std::string> order = {"set_zoom_factor", "is_maximized",   "is_fullscreen", "current_monitor",
                                          "set_size",        "outer_position", "set_position"};
  for (std::size_t failing = 0; failing < order.size(); ++failing) {
    FakeShellServices shell;
    shell.window_failures[order[failing]] = "window said no";
    const auto result = zoom(shell, 110);
    ASSERT_FALSE(result.ok()) << order[failing];
    EXPECT_EQ(result.error(), "window said no");
    // The failing call is itself recorded, hence the + 1: with failing at 2 the log ends with
    // is_fullscreen, its third name.
    EXPECT_EQ(shell.window_calls, std::vector<std::string>(order.begin(), order.begin() + failing + 1));
  }
}

}  // namespace
}  // namespace zephlora::testing
