/*
 * Turns SVG shapes into icons that take their colour when they are drawn, not when they are made.
 * A name leads to a parsed shape, an engine joins that shape to a tint, and QIcon asks the engine
 * for pixmaps by size and mode. Engines and their clones share the shape, which lives as long as
 * one of them holds it.
 */
#include "OrvaneCore/ui/style/Icons.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "platform/system/Bundle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace orvane {
namespace {

constexpr double kDisabledOpacity = 0.35;

/// Draws the shape of an SVG file in one colour.
class TintedIconEngine final : public QIconEngine {
public:
    /// An invalid `tint` follows the palette.
    TintedIconEngine(std::shared_ptr<QSvgRenderer> shape, const QColor& tint) : shape_(std::move(shape)), tint_(tint) {}

    QIconEngine* clone() const override { return new TintedIconEngine(shape_, tint_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Rendered in device pixels to stay sharp on scaled screens: a 16 by 16 rect at a ratio of
        // 2 asks for 32 by 32 pixels and draws them into the same rect.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty())
            return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        shape_->render(&painter);
        // SourceIn keeps the alpha already in the image and replaces its colour; without it the
        // fill would be a plain square.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color(mode));
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

private:
    [[nodiscard]] QColor color(QIcon::Mode mode) const {
        const auto role = mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::WindowText;
        const QColor full = tint_.isValid() ? tint_ : QApplication::palette().color(QPalette::Active, role);
        return mode == QIcon::Disabled ? withOpacity(full, kDisabledOpacity) : full;
    }

    std::shared_ptr<QSvgRenderer> shape_;
    QColor tint_;
};

/// The parsed file, shared by all icons of that name; null when it is missing.
std::shared_ptr<QSvgRenderer> shapeNamed(const std::string& name) {
    // Weak entries let a shape go with its last icon; the next request for that name parses the
    // file again.
    static std::map<std::string, std::weak_ptr<QSvgRenderer>> shapes;
    if (auto shape = shapes[name].lock())
        return shape;
    const auto file = platform::Bundle::main().find("icons/" + name + ".svg");
    if (!file)
        return nullptr;
    auto shape = std::make_shared<QSvgRenderer>(QString::fromStdString(file->string()));
    shape->setAspectRatioMode(Qt::KeepAspectRatio);
    shapes[name] = shape;
    return shape;
}

}  // namespace

QIcon icon(std::string_view name) {
    return icon(name, QColor());
}

QIcon icon(std::string_view name, const QColor& tint) {
    auto shape = shapeNamed(std::string(name));
    return shape ? QIcon(new TintedIconEngine(std::move(shape), tint)) : QIcon();
}

}  // namespace orvane
