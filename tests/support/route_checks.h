// What a route suite shares: the game started once for the suite, and what
// every route checks of the mission it played.
#pragma once

#include <gtest/gtest.h>

#include "support/route_driver.h"

namespace route {

class RouteSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartGame(); }
    // The result, then the result screen with the mission's counters, then the list.
    static void Expect(const Outcome& o, int result) {
        EXPECT_EQ(o.result, result) << o.log;
        EXPECT_TRUE(o.resultScreen) << o.log;
        EXPECT_TRUE(o.backToList) << o.log;
        EXPECT_EQ(o.missionFrames, o.resultFrame) << "the clock stops with the result\n" << o.log;
        EXPECT_GE(o.roundsFired, o.hitsOnTarget) << o.log;
    }
};

}  // namespace route
