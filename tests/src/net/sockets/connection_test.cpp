/*
 * Calls Retry twelve times in a row: five retries, a refusal that logs the giving up, then the
 * same again, so the refusal itself starts the count afresh.
 */
#include "src/net/sockets/connection.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace {

TEST(ReconnectCounter, RetriesFiveTimesThenGivesUpAndCountsAfreshAtTheNextFailure) {
    int givenUp = 0;
    const engine::LogListener listener([&](engine::LogLevel, std::string_view line) {
        givenUp += line.find("重连5次失败") != std::string_view::npos;
    });
    GameHost::ReconnectCounter counter;
    std::string rounds;
    for (int failure = 0; failure < 12; ++failure) rounds += counter.Retry() ? 'r' : '|';
    EXPECT_EQ(rounds, "rrrrr|rrrrr|");
    EXPECT_EQ(givenUp, 2);
}

}  // namespace
