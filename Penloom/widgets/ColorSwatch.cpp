/*
 * Paints a button as a colour swatch through a style sheet. The colour is kept on the button as a
 * property, so the event filter can rebuild the sheet with a new outline when the palette changes.
 */
#include "Penloom/widgets/ColorSwatch.h"

#include "OrvaneCore/ui/style/PaletteColors.h"

#include <QEvent>
#include <QPushButton>

namespace penloom {
namespace {

constexpr char kColorProperty[] = "swatchColor";

void style(QPushButton& button) {
    const QColor fill = button.property(kColorProperty).value<QColor>();
    const QColor outline = orvane::colors::System::secondaryText(button.palette());
    button.setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 4px; "
                                        "min-height: 18px; }")
                             .arg(fill.name(), outline.name()));
}

/// Restyles its button when the palette changes. The style sheet's own palette change is told apart by the flag.
class SwatchOutline final : public QObject {
public:
    explicit SwatchOutline(QPushButton& button) : QObject(&button), button_(button) {
        setObjectName(QStringLiteral("swatchOutline"));
        button.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // Setting the style sheet can send another palette change from within `style`; without the
        // flag that would recurse.
        if (event->type() == QEvent::PaletteChange && !isStyling_) {
            isStyling_ = true;
            style(button_);
            isStyling_ = false;
        }
        // The button still handles the event itself.
        return false;
    }

private:
    QPushButton& button_;
    bool isStyling_ = false;
};

}  // namespace

void showSwatch(QPushButton& button, const QColor& color) {
    button.setProperty(kColorProperty, color);
    // Later calls reuse the one filter, found by its object name; the button owns it as its child.
    if (!button.findChild<QObject*>(QStringLiteral("swatchOutline"), Qt::FindDirectChildrenOnly))
        new SwatchOutline(button);
    style(button);
}

}  // namespace penloom
