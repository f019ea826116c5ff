/*
 * Compares SearchGrid with the plain LiteralSearch on random grids, then checks that its memory
 * use does not grow with the size of the grid.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/base/random.h"
#include "tests/src/world/literal_search.h"

namespace GameHost {
namespace {

TEST(GridSearch, GivesThePathsOfTheLiteralSearch) {
    using engine::Random::Int;
    engine::Random::Seed(1);
    int found = 0, blocked = 0;
    for (int round = 0; round < 600; ++round) {
        // A height limit of 0 turns the height check off.
        TileGrid grid{Int(1, 40), Int(1, 40), Int(0, 4)};
        const int count = grid.rows * grid.columns;
        for (int tile = 0; tile < count; ++tile) grid.heights.push_back(Int(0, 5));
        const int start = Int(0, count), end = Int(0, count);
        const std::vector<int> path = SearchGrid(grid, start, end);
        ASSERT_EQ(path, LiteralSearch(grid).Find(start, end)) << round;
        ++(path.empty() ? blocked : found);
    }
    // Both outcomes must be common, or the comparison would prove little about one of them.
    EXPECT_GT(std::min(found, blocked), 100);
}

long PeakKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(GridSearch, TakesMemoryForTheTilesItVisitsNotForTheGrid) {
    constexpr int kSide = 2000;
    const TileGrid grid{kSide, kSide, 1, std::vector<int>(kSide * kSide)};
    // The peak never falls, so it is read after the heights are allocated; only growth during the
    // search counts.
    const long before = PeakKibibytes();
    const int start = kSide * kSide / 2 + kSide / 2;
    // Ten rows and ten columns away is ten diagonal steps, hence 11 tiles with both ends.
    EXPECT_EQ(SearchGrid(grid, start, start + 10 * kSide + 10).size(), 11u);
    EXPECT_LT(PeakKibibytes() - before, 4096) << "a grid of " << kSide * kSide * sizeof(int) / 1024 << " KiB";
}

}  // namespace
}  // namespace GameHost
