#include "src/services/timers/timer_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TimerQueueTest : public testing::Test {
protected:
    GameHost::TimerQueue::Action Note(char name) {
        return [this, name](int) { ran_ += name; };
    }
    std::string RunAt(double now) {
        queue.RunDue(now);
        return std::exchange(ran_, "");
    }

    GameHost::TimerQueue queue;

private:
    std::string ran_;
};

TEST_F(TimerQueueTest, RepeatsFromTheDueTimeAndCatchesUpOneRunAtATime) {
    queue.Add(Note('a'), 0, 10, 3);
    const int forever = queue.Add(Note('b'), 0, 9, 0);
    const std::pair<double, const char*> steps[] = {{8, ""},    {15, "ba"}, {17, ""}, {20, "ba"},
                                                    {90, "ba"}, {90, "b"},  {90, "b"}};
    for (auto [now, expected] : steps) EXPECT_EQ(RunAt(now), expected) << now;
    queue.Remove(forever);
    queue.Remove(forever);
    EXPECT_EQ(RunAt(1000), "");
}

TEST_F(TimerQueueTest, ATaskMayAddAndRemoveTasks) {
    int victim = 0;
    queue.Add(
        [&](int self) {
            queue.Remove(self);
            queue.Remove(victim);
            queue.Add(Note('n'), 0, 0, 1);
            queue.RunDue(0);
        },
        0, 0, 0);
    victim = queue.Add(Note('v'), 0, 0, 1);
    queue.Add(Note('z'), 0, 0, 0);
    for (const char* expected : {"z", "zn", "z"}) EXPECT_EQ(RunAt(0), expected);
}

}  // namespace
