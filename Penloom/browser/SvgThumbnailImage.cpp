#include "Penloom/browser/SvgThumbnailImage.h"

#include "Penloom/browser/model/ThumbnailFile.h"

namespace penloom {

ThumbnailLoader SvgThumbnailImage::loader() {
    return [](const std::filesystem::path& file, int side) -> std::shared_ptr<const ThumbnailImage> {
        const auto picture = ThumbnailFile::picture(file, side);
        if (!picture)
            return nullptr;
        // The bitmap's pixels are premultiplied ARGB32, row after row; the copy outlives it.
        QImage image(picture->pixels(), picture->width(), picture->height(), picture->width() * 4,
                     QImage::Format_ARGB32_Premultiplied);
        return std::make_shared<SvgThumbnailImage>(image.copy());
    };
}

}  // namespace penloom
