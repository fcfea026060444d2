#pragma once

#include "Penloom/canvas/model/CanvasGeometry.h"
#include "Penloom/document/page/DocumentProperties.h"

#include <QColor>
#include <QImage>

#include <optional>

class QPainter;

namespace penloom {

/// The backdrop with the empty page on it, drawn once for a view and copied into each frame after, which spares a
/// frame the shadow's stretched corners and the dashed outline.
class PageBackdrop {
public:
    /// Covers the painter's whole device of `size` view points with `backdrop` and draws the empty page on it, as
    /// `drawPage` does.
    void draw(QPainter& painter, QSize size, const QColor& backdrop, const DocumentProperties& page,
              const CanvasGeometry& geometry);

    /// What `draw` copies into the painter's device, of the device's format and pixel ratio; null where the copy
    /// would not land pixel for pixel, and `draw` draws the page itself.
    [[nodiscard]] const QImage* image(const QPainter& painter, QSize size, const QColor& backdrop,
                                      const DocumentProperties& page, const CanvasGeometry& geometry);

private:
    struct Key {
        QSize size;
        double pixelRatio = 1;
        QImage::Format format = QImage::Format_Invalid;
        QRgb backdrop = 0;
        DocumentProperties page;
        platform::Size viewSize;
        platform::Size pageSize;
        Viewport viewport;
        bool operator==(const Key&) const = default;
    };

    std::optional<Key> key_;
    QImage image_;
};

}  // namespace penloom
