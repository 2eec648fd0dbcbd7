#include "artwork/portrait_square.h"

#include <algorithm>
#include <cmath>

namespace zephlora {

namespace {

/// The centre's pixel, less half the side, rounded half away from zero and kept inside [0, limit].
std::uint32_t place(double grid_value, double grid_size, std::uint32_t extent, std::uint32_t side) {
  double start = std::round(grid_value * extent / grid_size - side / 2.0);
  double limit = static_cast<double>(extent - side);
  return static_cast<std::uint32_t>(std::clamp(start, 0.0, limit));
}

}  // namespace

PortraitSquare portrait_square(std::uint32_t width, std::uint32_t height, double x, double y) {
  std::uint32_t side = static_cast<std::uint32_t>(std::uint64_t{width} * 28 / 78);
  side = std::clamp<std::uint32_t>(side, 1, height);
  return {place(x, portrait_grid_columns, width, side), place(y, portrait_grid_rows, height, side), side};
}

}  // namespace zephlora
