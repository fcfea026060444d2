#include "Penloom/browser/SvgThumbnailImage.h"

#include <QPainter>
#include <QSvgRenderer>

namespace penloom {

ThumbnailLoader SvgThumbnailImage::loader() {
    return [](const std::filesystem::path& file) -> std::shared_ptr<const ThumbnailImage> {
        QSvgRenderer renderer(QString::fromStdString(file.string()));
        if (!renderer.isValid())
            return nullptr;
        QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, kSide, kSide));
        painter.end();
        return std::make_shared<SvgThumbnailImage>(std::move(image));
    };
}

}  // namespace penloom
