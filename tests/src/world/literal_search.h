/*
 * Searches a tile grid from the end towards the start, so that following the parents from the
 * start gives the path in walking order. The constructor lists the neighbours once, and Find keeps
 * its working state local, so one object can answer many searches. The grid is held by reference
 * and must outlive the object.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "src/world/paths/grid_search.h"

namespace GameHost {

/// The search written the plain, slow way, with lists: what `SearchGrid` must agree with, and is timed against.
class LiteralSearch {
public:
    explicit LiteralSearch(const TileGrid& grid) : grid_(grid), neighbours_(size_t(grid.rows * grid.columns)) {
        for (int r = 0; r < grid.rows; ++r) {
            for (int c = 0; c < grid.columns; ++c) {
                // Looking left and at the three tiles above is enough, because each pair is
                // entered on both sides. The order of these lists affects which of two equal tiles
                // is opened first.
                for (auto [row, column] : {std::pair(r, c - 1), {r - 1, c - 1}, {r - 1, c}, {r - 1, c + 1}}) {
                    if (row < 0 || column < 0 || column >= grid.columns) continue;
                    neighbours_[r * grid.columns + c].push_back(row * grid.columns + column);
                    neighbours_[row * grid.columns + column].push_back(r * grid.columns + c);
                }
            }
        }
    }

    std::vector<int> Find(int start, int end) const {
        struct Record {
            int64_t G, H;
            int parent;
        };
        const int columns = grid_.columns;
        std::unordered_map<int, Record> records{{end, {0, 0, -1}}};
        std::vector<int> open{end}, closed;
        while (!open.empty()) {
            // Among equal sums min_element returns the first, so the tile opened earliest wins.
            // SearchGrid has to break ties the same way to give equal paths.
            const auto best = std::min_element(open.begin(), open.end(), [&](int a, int b) {
                return records[a].G + records[a].H < records[b].G + records[b].H;
            });
            const int tile = *best;
            if (tile == start) break;
            open.erase(best);
            closed.push_back(tile);
            for (int next : neighbours_[tile]) {
                // A difference equal to the limit already blocks: with a limit of 2, heights 1 and
                // 3 are not connected.
                if (grid_.heightLimit && std::abs(grid_.heights[tile] - grid_.heights[next]) >= grid_.heightLimit)
                    continue;
                if (std::find(closed.begin(), closed.end(), next) != closed.end()) continue;
                const bool straight = next / columns == tile / columns || next % columns == tile % columns;
                const int64_t G = records[tile].G + (straight ? 10 : 14);
                if (!records.contains(next)) {
                    const int d =
                        std::abs(start / columns - next / columns) + std::abs(start % columns - next % columns);
                    // This is about d cubed, cut to an integer after floating-point steps, so an
                    // integer formula could alter ties. It soon outweighs G (1000 against 10 a
                    // step at d = 10), so the path need not be the shortest.
                    records[next] = {G, int64_t(std::pow(d / 3.0, 2) * 9.0 * d), tile};
                    open.push_back(next);
                } else if (G < records[next].G) {
                    records[next] = {G, records[next].H, tile};
                }
            }
        }
        std::vector<int> path;
        // Without a record for the start the path stays empty. The end has parent -1, which stops
        // the walk.
        for (int tile = records.contains(start) ? start : -1; tile >= 0; tile = records[tile].parent)
            path.push_back(tile);
        return path;
    }

private:
    const TileGrid& grid_;
    std::vector<std::vector<int>> neighbours_;
};

}  // namespace GameHost
