#pragma once

#include "platform/graphics/BitmapContext.h"
#include "platform/graphics/Size.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace penloom {

/// What a tile of the welcome window's recent documents shows: the first page of the package's "thumbnail.pdf"
/// in an area whose longer side is 140 points, and the document's name.
struct RecentDocumentTile {
    static constexpr double kSide = 140;                       ///< The longer side of a thumbnail, in points.
    static constexpr platform::Size kDefaultSize{140, 99};     ///< The area of a tile without a thumbnail.

    /// A thumbnail drawn at twice the size at which it is shown.
    struct Thumbnail {
        platform::Size pageSize;  ///< The page's proportions, in the bitmap's pixels.
        std::unique_ptr<platform::BitmapContext> image;
    };

    /// The thumbnail area for a page of that size; the default for none or one without area.
    [[nodiscard]] static platform::Size displaySize(const std::optional<platform::Size>& pageSize);
    /// The package's name without its last extension.
    [[nodiscard]] static std::string displayName(const std::filesystem::path& package);
    /// The package's thumbnail drawn for `devicePixelRatio`; none when the package has no readable one.
    [[nodiscard]] static std::optional<Thumbnail> loadThumbnail(const std::filesystem::path& package,
                                                                double devicePixelRatio);
};

}  // namespace penloom
