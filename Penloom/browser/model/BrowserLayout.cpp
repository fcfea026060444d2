/*
 * Works out the column count and sizes from the given widths alone, rounding down so that a row
 * fits its space unless a minimum size forces it wider.
 */
#include "Penloom/browser/model/BrowserLayout.h"

#include <algorithm>
#include <cmath>

namespace penloom {

BrowserLayout BrowserLayout::forWidth(double width) {
    // Two columns are tried first: a width of 1176 gives cards of 564 and thumbnails of (564 - 32
    // - 32) / 5 = 100, just enough, while 1175 gives 563 and 99, hence one column.
    const double halfWidth =
        std::floor(std::max(width - 2 * kScrollHorizontalPadding - kCardSpacing, 2 * kCardMinWidth) * 0.5);
    const double fiveThumbnails = std::floor((halfWidth - 2 * kCardHorizontalPadding - 4 * kThumbnailSpacing) / 5);
    BrowserLayout layout;
    layout.columnCount = kMinThumbnailSize <= fiveThumbnails ? 2 : 1;
    const double columns = layout.columnCount;
    layout.cardWidth = std::floor(
        std::max(width - 2 * kScrollHorizontalPadding - kCardSpacing * (columns - 1), kCardMinWidth * columns) /
        columns);
    return layout;
}

double BrowserLayout::thumbnailSize(double cardWidth, std::size_t presetCount) {
    // Counting at least one preset avoids a division by zero.
    const double count = static_cast<double>(std::max<std::size_t>(presetCount, 1));
    return std::max(std::floor((cardWidth - 2 * kCardHorizontalPadding - kThumbnailSpacing * (count - 1)) / count),
                    kMinThumbnailSide);
}

}  // namespace penloom
