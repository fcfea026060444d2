/*
 * Supplies the badge's symbol: a small widget that paints a named icon across the square
 * `CanvasBadge` gives it.
 */
#include "Penloom/canvas/badges/CanvasHintBadge.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"

#include <QPainter>

namespace penloom {
namespace {

constexpr std::chrono::milliseconds kFadeDuration{180};

/// An icon in the dimmed text colour.
class Symbol : public QWidget {
public:
    explicit Symbol(std::string_view iconName) : iconName_(iconName) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The colour is looked up at each paint, so it follows the palette.
        orvane::icon(iconName_, orvane::colors::System::secondaryText(palette())).paint(&painter, rect());
    }

private:
    // An owned copy, since painting outlasts the constructor's view.
    std::string iconName_;
};

}  // namespace

CanvasHintBadge::CanvasHintBadge(const QString& label, std::string_view iconName, QWidget* parent)
    : CanvasBadge(new Symbol(iconName), label, kFadeDuration, parent) {}

}  // namespace penloom
