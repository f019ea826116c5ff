/*
 * Fills an inbox with messages as long as the wire allows until it reports itself full, then hands
 * them over and checks that the room comes back.
 */
#include "src/net/inbox.h"

#include <gtest/gtest.h>

#include "engine/base/values/convert.h"
#include "src/net/codec/frames.h"

using namespace GameHost;

namespace {

TEST(Inbox, IsFullPast64MiBUndeliveredUntilTheScriptsTakeSome) {
    constexpr size_t kText = kLongestBody - kMessageIdIndex - 1, kLimit = size_t(64) << 20;
    Inbox inbox;
    inbox.Register({.msgId = 1, .listType = {1, 5}, .listLen = {1, int(kText)}});
    std::string body(kLongestBody, 'x');
    body[kMessageIdIndex] = 1;

    size_t received = 0;
    // The second condition ends the loop should IsFull never turn true; received is then kLimit /
    // kText + 1 and EXPECT_LE fails.
    for (; !inbox.IsFull() && received <= kLimit / kText; ++received) inbox.Receive(body, [](std::string_view) {});
    // Each message holds its text and a little more.
    EXPECT_GT(received, kLimit / (kText + 256));
    EXPECT_LE(received, kLimit / kText);

    std::vector<engine::Values> delivered;
    inbox.HandOver(delivered, 1);
    EXPECT_FALSE(inbox.IsFull());
    inbox.HandOver(delivered, received);
    ASSERT_EQ(delivered.size(), received);
    EXPECT_EQ(delivered.back().back().As<std::string>(), std::string(kText, 'x'));
    delivered.clear();
    // One message fewer than filled it must leave it open, which holds only if delivered text no
    // longer counts.
    for (size_t again = 0; again < received - 1; ++again) inbox.Receive(body, [](std::string_view) {});
    EXPECT_FALSE(inbox.IsFull());
}

}  // namespace
