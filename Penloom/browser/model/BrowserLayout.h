#pragma once

#include <cstddef>

namespace penloom {

/// The columns and sizes of the pattern browser's list, in points, from the width of the list area.
struct BrowserLayout {
    static constexpr double kMinThumbnailSize = 100;  ///< Two columns only when their thumbnails get this much.
    static constexpr double kCardMinWidth = 280;
    static constexpr double kCardSpacing = 16;
    static constexpr double kScrollHorizontalPadding = 16;
    static constexpr double kCardHorizontalPadding = 16;
    static constexpr double kThumbnailSpacing = 8;
    static constexpr double kMinThumbnailSide = 40;  ///< Thumbnails never get smaller, even if a row overflows.

    int columnCount = 1;  ///< 1 or 2.
    double cardWidth = 0;

    /// The layout for a list area `width` wide: two columns exactly from 1176.
    [[nodiscard]] static BrowserLayout forWidth(double width);
    /// The side of each of `presetCount` thumbnails in a card `cardWidth` wide.
    [[nodiscard]] static double thumbnailSize(double cardWidth, std::size_t presetCount);

    friend bool operator==(const BrowserLayout&, const BrowserLayout&) = default;
};

}  // namespace penloom
