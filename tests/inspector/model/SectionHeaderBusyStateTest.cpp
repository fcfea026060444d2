#include "Penloom/inspector/model/SectionHeaderBusyState.h"


#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(SectionHeaderBusyStateTest, SpinnerShowsOnlyAfterAnUnbrokenWait) {
    SectionHeaderBusyState state;
    EXPECT_TRUE(state.busyChanged(true));
    EXPECT_FALSE(state.showsSpinner());
    state.waitEnded();
    EXPECT_TRUE(state.showsSpinner());
    EXPECT_FALSE(state.busyChanged(false));
    EXPECT_FALSE(state.showsSpinner());

    // Busy for less than the wait: the expiry after the end shows nothing.
    EXPECT_TRUE(state.busyChanged(true));
    EXPECT_FALSE(state.busyChanged(false));
    state.waitEnded();
    EXPECT_FALSE(state.showsSpinner());

    // Gone during the wait: never shown.
    EXPECT_TRUE(state.busyChanged(true));
    state.disappeared();
    state.waitEnded();
    EXPECT_FALSE(state.showsSpinner());
}


}  // namespace
}  // namespace penloom
