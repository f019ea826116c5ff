#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "tests/src/world/literal_search.h"

namespace GameHost {
namespace {

TEST(GridSearch, GivesThePathsOfTheLiteralSearch) {
    using engine::Random::Int;
    engine::Random::Seed(1);
    int found = 0, blocked = 0;
    for (int round = 0; round < 600; ++round) {
        TileGrid grid{Int(1, 26), Int(1, 26), Int(0, 4)};
        const int count = grid.rows * grid.columns;
        for (int tile = 0; tile < count; ++tile) grid.heights.push_back(Int(0, 5));
        const int start = Int(0, count), end = Int(0, count);
        const std::vector<int> path = SearchGrid(grid, start, end);
        ASSERT_EQ(path, LiteralSearch(grid).Find(start, end)) << round;
        ++(path.empty() ? blocked : found);
    }
    EXPECT_GT(std::min(found, blocked), 100);
}

}  // namespace
}  // namespace GameHost
