/*
 * Works out the size, name and picture of a recent document's tile from the package alone. The
 * functions share no state, and a package without a usable thumbnail gives none, for which
 * `displaySize` has a default.
 */
#include "Penloom/app/model/RecentDocumentTile.h"

#include "extensions/package/PackageThumbnail.h"
#include "extensions/package/PageRendering.h"
#include "platform/base/Error.h"

#include <algorithm>
#include <cmath>

namespace penloom {
using namespace platform;

Size RecentDocumentTile::displaySize(const std::optional<Size>& pageSize) {
    // Written as negated comparisons so that NaN is rejected along with zero and negative sides.
    if (!pageSize || !(pageSize->width > 0) || !(pageSize->height > 0))
        return kDefaultSize;
    // The smaller ratio makes the longer side 140: a page of 200 x 400 gives min(0.7, 0.35) and
    // thus 70 x 140. Smaller pages are enlarged the same way.
    const double scale = std::min(kSide / pageSize->width, kSide / pageSize->height);
    return {pageSize->width * scale, pageSize->height * scale};
}

std::string RecentDocumentTile::displayName(const std::filesystem::path& package) {
    std::filesystem::path name = package.filename();
    if (name.empty())  // "Art.penloom/"
        name = package.parent_path().filename();
    return name.stem().string();
}

std::optional<RecentDocumentTile::Thumbnail> RecentDocumentTile::loadThumbnail(const std::filesystem::path& package,
                                                                               double devicePixelRatio) {
    const std::optional<std::string> pdf = extensions::readPackageThumbnail(package);
    if (!pdf)
        return std::nullopt;
    // A ratio of 1.5 gives 2 * 140 * 1.5 = 420 pixels. The clamp keeps the result between 280 and
    // 1120.
    const double pixels = std::ceil(2 * kSide * std::clamp(devicePixelRatio, 1.0, 4.0));
    try {
        std::unique_ptr<BitmapContext> image = extensions::renderFirstPage(*pdf, static_cast<int>(pixels));
        const Size pageSize{static_cast<double>(image->width()), static_cast<double>(image->height())};
        return Thumbnail{pageSize, std::move(image)};
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace penloom
