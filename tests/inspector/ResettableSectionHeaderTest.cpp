/*
 * Checks a header whose two buttons exist only when a callback was given for each, and whose busy
 * spinner appears only after a wait. Two flags, busy and ambient busy, each bring the spinner up,
 * and finishWaitForTesting() ends the wait at once so that the tests need no real delay.
 */
#include "Penloom/inspector/ResettableSectionHeader.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "tests/support/WidgetHelpers.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(ResettableSectionHeaderTest, ButtonsAreThereOnlyForTheirActions) {
    int randomized = 0;
    int resets = 0;
    ResettableSectionHeader both("Parameters", [&] { ++randomized; }, [&] { ++resets; });
    ASSERT_NE(both.randomizeButton(), nullptr);
    ASSERT_NE(both.resetButton(), nullptr);
    both.randomizeButton()->click();
    both.resetButton()->click();
    EXPECT_EQ(randomized, 1);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(both.resetButton()->toolTip().isEmpty());

    // An empty std::function means no action, so the matching getter returns null rather than a
    // disabled button.
    const ResettableSectionHeader none("Parameters", {}, {});
    EXPECT_EQ(none.randomizeButton(), nullptr);
    EXPECT_EQ(none.resetButton(), nullptr);
}

TEST(ResettableSectionHeaderTest, SpinnerWaitsForLastingWorkAndGoesAtOnce) {
    ResettableSectionHeader header("Parameters", {}, {});
    header.show();
    header.setBusy(true);
    EXPECT_FALSE(header.isSpinnerShown());
    header.finishWaitForTesting();
    EXPECT_TRUE(header.isSpinnerShown());
    header.setBusy(false);
    EXPECT_FALSE(header.isSpinnerShown());

    // Short work shows nothing, and the ambient state counts as busy.
    header.setAmbientBusy(true);
    header.setAmbientBusy(false);
    // Work that ended before the wait did must have cancelled it, so finishing the wait here has
    // nothing left to show.
    header.finishWaitForTesting();
    EXPECT_FALSE(header.isSpinnerShown());
    header.setAmbientBusy(true);
    header.finishWaitForTesting();
    EXPECT_TRUE(header.isSpinnerShown());

    // Hidden during the wait: never shown.
    header.setAmbientBusy(false);
    header.setBusy(true);
    header.hide();
    header.finishWaitForTesting();
    EXPECT_FALSE(header.isSpinnerShown());
}

}  // namespace
}  // namespace penloom
