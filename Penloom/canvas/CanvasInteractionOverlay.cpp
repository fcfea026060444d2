/*
 * Turns the canvas's mouse and key events into calls on a `CanvasInteraction` and paints that
 * interaction's text labels over the canvas. The widget lets the mouse pass, so input comes from
 * an event filter installed on the canvas. The interaction's `changed` signal sets the canvas's
 * box and lifted layer; that signal and the canvas's `contentChanged` both end in
 * `updateFurniture`. The labels are computed afresh for comparing, painting and pressing, each
 * time after `syncGeometry` has given the interaction the page's current place.
 */
#include "Penloom/canvas/CanvasInteractionOverlay.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/foundation/NumberFormatter.h"

#include <QKeyEvent>
#include <QPainter>

namespace penloom {
using namespace orvane;
namespace {

constexpr QMarginsF kLabelPadding(8, 4, 8, 4);
constexpr double kLabelRadius = 6;
constexpr double kBadgeInset = 12;
constexpr double kOverlayBackgroundOpacity = 0.92;
constexpr double kOverlayOutlineOpacity = 0.2;

// Measuring and painting both take their font from here, so that a text fits the rectangle
// computed for it.
QFont labelFont(QFont font) {
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

CanvasInteractionOverlay::CanvasInteractionOverlay(PenloomCanvas& canvas, DocumentEditor& editor,
                                                   DocumentSelection& selection)
    : QWidget(&canvas), canvas_(canvas), interaction_(editor, selection) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(canvas.rect());
    // Without a focus policy a click would not give the canvas the keyboard, and Escape would not
    // reach the filter.
    canvas.setFocusPolicy(Qt::ClickFocus);
    canvas.installEventFilter(this);
    interaction_.setShowsBoundingBox(true);
    // Told directly, because `changed` is not connected until further down.
    canvas.setShowsBoundingBox(true);
    connect(&canvas, &PenloomCanvas::contentChanged, this, &CanvasInteractionOverlay::updateFurniture);
    connection_ = interaction_.changed.connect([this] { interactionDidChange(); });
    raise();
}

void CanvasInteractionOverlay::syncGeometry() {
    interaction_.setGeometry(canvas_.pageGeometry());
}

void CanvasInteractionOverlay::interactionDidChange() {
    canvas_.setShowsBoundingBox(interaction_.showsBoundingBox());
    const CanvasGesture* gesture = interaction_.gesture();
    // This runs at each change of a drag. Lifting the layer that is already lifted, or dropping
    // when none is, returns at once in the canvas.
    if (const LayerPtr moved = gesture ? gesture->movedLayer() : nullptr)
        canvas_.liftLayer(moved);
    else
        canvas_.dropLayer();
    updateFurniture();
}

void CanvasInteractionOverlay::updateFurniture() {
    syncGeometry();
    const std::vector<Furniture> items = furniture();
    if (items == shown_)
        return;
    // The old rectangles are needed to erase labels, the new ones to draw them. An item from x
    // 10.4 to 50.2 is aligned to 10 to 51, then grown to 9 to 52.
    QRegion region;
    // The antialiased outline reaches a little past each rectangle.
    for (const std::vector<Furniture>* list : {&std::as_const(shown_), &items})
        for (const Furniture& item : *list)
            region += item.rect.toAlignedRect().adjusted(-1, -1, 1, 1);
    shown_ = items;
    update(region);
}

std::vector<CanvasInteractionOverlay::Furniture> CanvasInteractionOverlay::furniture() const {
    const QFontMetricsF metrics(labelFont(font()));
    // A text 40 wide and 15 high gets a box of 56 by 23 with the padding; centred on (100, 50), it
    // starts at (72, 38.5).
    const auto place = [&](const QString& text, QPointF center) {
        const QSizeF size = QSizeF(metrics.horizontalAdvance(text), metrics.height()).grownBy(kLabelPadding);
        return Furniture{text, QRectF(center - QPointF(size.width() / 2, size.height() / 2), size)};
    };
    std::vector<Furniture> items;
    for (const EdgeLengthLabel& label : interaction_.edgeLengthLabels(AppSettings::displayUnit()))
        items.push_back(place(QString::fromStdString(label.text), toQt(label.center)));
    if (const auto degrees = interaction_.badgeDegrees()) {
        const std::string number = NumberFormatter::decimal(1).string(*degrees);
        Furniture badge = place(QString::fromStdString(localizedFormat("Canvas.rotationBadge%@", number)), {});
        // The empty centre passed above served only to get the size. In a view 800 wide the
        // badge's right edge comes to 788 and its top to 12.
        badge.rect.moveTopRight(QPointF(width() - kBadgeInset, kBadgeInset));
        items.push_back(std::move(badge));
    }
    return items;
}

std::vector<QRectF> CanvasInteractionOverlay::furnitureRects() const {
    std::vector<QRectF> rects;
    for (const Furniture& item : furniture())
        rects.push_back(item.rect);
    return rects;
}

// Returning true ends the event here, so that the canvas does not handle it too; false lets it go
// on.
bool CanvasInteractionOverlay::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        // The overlay has to cover the canvas from the same origin, since positions in the canvas
        // are used as its own without conversion.
        setGeometry(canvas_.rect());
        return false;
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() != Qt::LeftButton)
            return false;
        // The page may have moved since the last sync, and both the label rectangles and the press
        // depend on where it is now.
        syncGeometry();
        std::vector<platform::Rect> rects;
        for (const QRectF& rect : furnitureRects())
            rects.push_back(fromQt(rect));
        interaction_.press(fromQt(mouse.position()), rects);
        return true;
    }
    case QEvent::MouseMove: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        // Moves with no press under way, such as hovering, are left to others.
        if (!interaction_.isPressed() || !mouse.buttons().testFlag(Qt::LeftButton))
            return false;
        interaction_.move(fromQt(mouse.position()), mouse.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() != Qt::LeftButton || !interaction_.isPressed())
            return false;
        interaction_.release();
        return true;
    }
    case QEvent::KeyPress:
        // Escape is used up only when `cancel` reports true; otherwise it stays available to the
        // canvas.
        return static_cast<const QKeyEvent&>(*event).key() == Qt::Key_Escape && interaction_.cancel();
    default:
        return false;
    }
}

void CanvasInteractionOverlay::paintEvent(QPaintEvent*) {
    // A gliding canvas repaints without emitting `contentChanged`, so a frame cannot rely on an
    // earlier sync.
    syncGeometry();
    const std::vector<Furniture> items = furniture();
    // Recorded even when empty, so that the next `updateFurniture` compares with this frame.
    shown_ = items;
    if (items.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(labelFont(font()));
    for (const Furniture& item : items) {
        painter.setPen(QPen(withOpacity(colors::System::secondaryText(palette()), kOverlayOutlineOpacity), 0.5));
        painter.setBrush(withOpacity(colors::System::background(palette()), kOverlayBackgroundOpacity));
        painter.drawRoundedRect(item.rect, kLabelRadius, kLabelRadius);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(item.rect, Qt::AlignCenter, item.text);
    }
}

}  // namespace penloom
