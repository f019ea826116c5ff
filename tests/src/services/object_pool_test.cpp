#include "src/services/pools/object_pool.h"

#include <gtest/gtest.h>

TEST(ObjectPool, GivesBackTheLastReleasedAndFailsWhenEmpty) {
    int first = 0, second = 0;
    GameHost::ObjectPool<int*> pool([](int* element) { *element += 10; }, [](int* element) { ++*element; });
    pool.countAll = 2;
    pool.Release(&first);
    pool.Release(&second);
    EXPECT_EQ(pool.Get(), &second);
    EXPECT_EQ(std::pair(first, second), std::pair(1, 11));
    EXPECT_EQ(pool.countActive(), 1);
    pool.Get();
    EXPECT_THROW(pool.Get(), engine::Error);
}
