/*
 * Checks that a label styled as a footnote wraps long text.
 */
#include "OrvaneCore/ui/modifiers/FootnoteModifier.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(FootnoteModifierTest, AFootnoteGrowsToHoldItsText) {
    QLabel label(QString("some words ").repeated(20));
    footnoteStyle(label);
    EXPECT_TRUE(label.sizePolicy().hasHeightForWidth());
    // At 100 pixels the text must need more than five lines.
    EXPECT_GT(label.heightForWidth(100), 5 * label.fontMetrics().height());
}

}  // namespace
}  // namespace orvane
