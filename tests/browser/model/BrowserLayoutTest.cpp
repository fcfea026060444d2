/*
 * Pins the browser's sizes with worked tables: from list width to columns and card width, then
 * from card width and preset count to thumbnail size.
 */
#include "Penloom/browser/model/BrowserLayout.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(BrowserLayoutTest, ColumnsAndCardWidthFollowTheListWidth) {
    struct Case {
        double width;
        int columns;
        double cardWidth;
    };
    // One column leaves width - 32, but at least 280; two leave (width - 48) / 2 rounded down, so
    // 1177 gives 564.
    const Case cases[] = {
        {1176, 2, 564}, {1175, 1, 1143}, {480, 1, 448}, {200, 1, 280}, {2000, 2, 976}, {1177, 2, 564},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const BrowserLayout layout = BrowserLayout::forWidth(c.width);
        EXPECT_EQ(layout.columnCount, c.columns);
        EXPECT_EQ(layout.cardWidth, c.cardWidth);
    }
}

TEST(BrowserLayoutTest, ThumbnailsShareTheCardAndNeverShrinkBelowForty) {
    struct Case {
        double cardWidth;
        std::size_t presets;
        double size;
    };
    // The expected size is (card - 32 - 8 * gaps) / presets, rounded down: 448 with 5 gives 384 /
    // 5 = 76. No presets count as one.
    const Case cases[] = {
        {564, 5, 100}, {448, 5, 76}, {448, 0, 416}, {448, 1, 416}, {448, 40, 40}, {280, 6, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cardWidth << " " << c.presets);
        EXPECT_EQ(BrowserLayout::thumbnailSize(c.cardWidth, c.presets), c.size);
    }
}

}  // namespace
}  // namespace penloom
