#include "src/world/paths/grid_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <queue>
#include <utility>

namespace GameHost {
namespace {

constexpr int Short_Cost = 10;
constexpr int Long_Cost = 14;

constexpr struct {
    int row, column;
} kNeighbours[] = {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

/// The cube of the distance, or one less where the product falls just short of it.
int64_t Estimate(int distance) {
    const double third = distance / 3.0;
    return int64_t(std::min(third * third * 9.0 * distance, 0x1p62));
}

struct FindPathData {
    int64_t G = 0;
    int parent = -1;
    int order = 0;  ///< When it was first reached, counted from 1; 0 until then, and -1 once it is closed.
};

/// The records of one search, by tile index. They are kept in runs of 256 tiles, each made when the search first
/// reaches it, so that a short query on a large grid costs what it visits: beyond that, one pointer for each run.
class RecordTable {
public:
    explicit RecordTable(int tiles) : runs_((size_t(tiles) + kMask) >> kShift) {}

    FindPathData& operator[](int tile) {
        std::unique_ptr<Run>& run = runs_[size_t(tile) >> kShift];
        if (!run) run = std::make_unique<Run>();
        return (*run)[size_t(tile) & kMask];
    }

private:
    static constexpr size_t kShift = 8, kMask = (1 << kShift) - 1;
    using Run = std::array<FindPathData, 1 << kShift>;

    std::vector<std::unique_ptr<Run>> runs_;
};

/// A tile whose cost falls is entered again; its older entry comes up later, and finds it closed.
struct OpenEntry {
    int64_t F;
    int order;
    int index;

    bool operator<(const OpenEntry& other) const { return F != other.F ? F > other.F : order > other.order; }
};

}  // namespace

std::vector<int> SearchGrid(const TileGrid& grid, int start, int end) {
    const int count = grid.rows * grid.columns;
    if (start < 0 || start >= count || end < 0 || end >= count) return {};
    if (grid.heightLimit != 0 && grid.heights.size() < size_t(count)) return {};

    // From the end towards the start, so that following the parents gives the path in its order.
    const int goalRow = start / grid.columns, goalColumn = start % grid.columns;
    RecordTable records(count);
    std::priority_queue<OpenEntry> open;
    int reached = records[end].order = 1;
    open.push({0, reached, end});

    while (!open.empty() && open.top().index != start) {
        const int tile = open.top().index;
        open.pop();
        const int tileRow = tile / grid.columns, tileColumn = tile % grid.columns;
        FindPathData& closing = records[tile];
        if (std::exchange(closing.order, -1) < 0) continue;

        const int64_t tileG = closing.G;
        for (const auto& step : kNeighbours) {
            const int row = tileRow + step.row, column = tileColumn + step.column;
            if (row < 0 || row >= grid.rows || column < 0 || column >= grid.columns) continue;
            const int next = row * grid.columns + column;
            if (grid.heightLimit != 0 && std::abs(int64_t(grid.heights[tile]) - grid.heights[next]) >= grid.heightLimit)
                continue;

            FindPathData& record = records[next];
            const int64_t G = tileG + (step.row == 0 || step.column == 0 ? Short_Cost : Long_Cost);
            if (record.order < 0 || (record.order > 0 && G >= record.G)) continue;
            record = {G, tile, record.order > 0 ? record.order : ++reached};
            open.push({G + Estimate(std::abs(goalRow - row) + std::abs(goalColumn - column)), record.order, next});
        }
    }

    std::vector<int> path;
    for (int tile = open.empty() ? -1 : start; tile >= 0; tile = records[tile].parent) path.push_back(tile);
    return path;
}

}  // namespace GameHost
