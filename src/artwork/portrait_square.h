#pragma once
// Where a goddess's portrait is cut from her picture: a square around the face point.
#include <cstdint>

namespace zephlora {

/// The face point's grid: 78 columns by 96 rows laid over the whole picture.
inline constexpr double portrait_grid_columns = 78;
inline constexpr double portrait_grid_rows = 96;

struct PortraitSquare {
  std::uint32_t left = 0;
  std::uint32_t top = 0;
  std::uint32_t side = 0;

  bool operator==(const PortraitSquare&) const = default;
};

/// The square of a width x height picture (both at least 1) for a face point (x, y) on the grid. Its side
/// is 28/78 of the width (at least 1, at most the height); it is centred on the point as far as the
/// picture allows and always lies inside it.
PortraitSquare portrait_square(std::uint32_t width, std::uint32_t height, double x, double y);

}  // namespace zephlora
