// The pathfinder against the literal search on a maze, what a query costs the main thread, and the memory that short
// queries on a large grid take.

#include <sys/resource.h>

#include "bench/ratio.h"
#include "engine/base/random.h"
#include "src/world/paths/a_start.h"
#include "tests/harness/test_host.h"
#include "tests/src/world/literal_search.h"

using namespace GameHost;

namespace {

constexpr int kSize = 256;

/// Corridors one tile wide, dug by a random walk that turns back where it is stuck.
TileGrid Maze() {
    TileGrid grid{kSize, kSize, 1, std::vector<int>(kSize * kSize, 1)};
    grid.heights[0] = 0;
    for (std::vector<int> trail{0}; !trail.empty();) {
        const int tile = trail.back();
        std::vector<int> ways;
        for (auto [row, column] : {std::pair(0, 2), {0, -2}, {2, 0}, {-2, 0}}) {
            row += tile / kSize;
            column += tile % kSize;
            if (std::min(row, column) >= 0 && std::max(row, column) < kSize && grid.heights[row * kSize + column]) {
                ways.push_back(row * kSize + column);
            }
        }
        if (ways.empty()) {
            trail.pop_back();
            continue;
        }
        const int next = trail.emplace_back(ways[engine::Random::Int(0, int(ways.size()))]);
        grid.heights[next] = grid.heights[(tile + next) / 2] = 0;
    }
    return grid;
}

/// The most memory the process has held so far.
double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// First, while the process's high-water mark is still the grid's.
void MeasureShortQueries(harness::TestHost& host) {
    constexpr int kSide = 1000, kQueries = 20;
    InitTileData description;
    description.row = description.col = kSide;
    description.tileType = description.tileH = std::vector<int>(kSide * kSide);
    A_Start::InitPath(description);
    const double before = PeakMebibytes();

    std::vector<engine::Ref<FindData>> queries;
    for (int i = 0; i < kQueries; ++i) {
        const int centre = (20 + i * 45) * kSide + kSide / 2;
        auto& query = queries.emplace_back(engine::New<FindData>());
        query->startIndex = centre;
        query->endIndex = centre + 10 * kSide + 10;
    }
    for (const auto& query : queries) A_Start::FindPath(*query);
    host.StepUntil([&] { return std::ranges::all_of(queries, [](const auto& query) { return query->isEnd; }); });
    for (const auto& query : queries) {
        if (query->listResult.size() != 11) fmt::print("a short query found {} tiles\n", query->listResult.size());
    }
    fmt::print("memory that {} short queries at once add on a {} x {} grid: {:.1f} MiB (goal: below 5)\n", kQueries,
               kSide, kSide, PeakMebibytes() - before);
}

}  // namespace

int main() {
    harness::TestHost host;
    host.Start();
    MeasureShortQueries(host);
    engine::Random::Seed(1);
    const TileGrid maze = Maze();
    const LiteralSearch literal(maze);
    const int corner = (kSize - 2) * kSize + kSize - 2;
    bench::Compare(
        "the literal search against the pathfinder", [&] { benchmark::DoNotOptimize(literal.Find(0, corner)); },
        [&] { benchmark::DoNotOptimize(SearchGrid(maze, 0, corner)); }, "at least 100");

    InitTileData description;
    description.row = description.col = kSize;
    description.CheckH = 1;
    description.tileType = description.tileH = maze.heights;
    A_Start::InitPath(description);
    // An index outside the grid, so that the workers stay out of the measurement.
    const auto query = engine::New<FindData>();
    query->startIndex = -1;
    bench::Compare(
        "FindPath on an unchanged grid against a changed one", [&] { A_Start::FindPath(*query); },
        [&] {
            ++description.tileH.back();
            A_Start::FindPath(*query);
        },
        "below 1: compared, not copied", 200);
}
