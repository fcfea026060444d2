#pragma once

#include "Penloom/browser/model/ThumbnailImage.h"

#include <QImage>

namespace penloom {

/// A thumbnail file drawn into a square picture of the device pixels it is shown on.
class SvgThumbnailImage : public ThumbnailImage {
public:
    explicit SvgThumbnailImage(QImage image) : image_(std::move(image)) {}
    [[nodiscard]] const QImage& image() const noexcept { return image_; }

    /// Reads thumbnail files on any thread; none for a file that is missing or not a drawing.
    [[nodiscard]] static ThumbnailLoader loader();

private:
    QImage image_;
};

}  // namespace penloom
