#pragma once

#include <vector>

namespace GameHost {

/// What a search reads. It never changes, so any number of workers share one.
struct TileGrid {
    int rows = 0, columns = 0;
    int heightLimit = 0;  ///< A step of this much or more blocks; 0 lets every step pass.
    std::vector<int> heights;
};

/// The tiles from `start` to `end`, by row-major index, with moves in eight directions. Empty when there is no way, an
/// index is outside the grid, or heights are needed and missing.
///
/// The estimate overshoots, so this is a direct path rather than the shortest. Scripts rely on
/// exactly which one it is, so the order of neighbours, the ties and the estimate's rounding must all stay.
std::vector<int> SearchGrid(const TileGrid& grid, int start, int end);

}  // namespace GameHost
