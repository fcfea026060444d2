/*
 * Checks that begin and end pair up however often they are called, and that destruction ends a
 * running activity.
 */
#include "OrvaneCore/utilities/IdleSleepPreventer.h"

#include <gtest/gtest.h>

#include <memory>

namespace orvane {
namespace {

TEST(IdleSleepPreventerTest, HoldsAtMostOneActivityAndNeverOutlivesItself) {
    const auto activity = std::make_shared<int>();
    int begun = 0;
    // The test holds one reference itself, so a count above 1 means the preventer holds another.
    const auto isRunning = [&] { return activity.use_count() > 1; };
    {
        IdleSleepPreventer preventer("Plotting", {}, [&](const std::string&, IdleSleepPreventer::Options) {
            ++begun;
            return activity;
        });
        preventer.end();
        preventer.begin();
        preventer.begin();
        EXPECT_EQ(begun, 1);
        preventer.end();
        EXPECT_FALSE(isRunning());
        // Left running on purpose: the destructor has to release it.
        preventer.begin();
        EXPECT_TRUE(isRunning());
    }
    EXPECT_FALSE(isRunning());
}

}  // namespace
}  // namespace orvane
