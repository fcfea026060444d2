/*
 * Builds the column, bar and cancel button for the download views. The bar and button come back
 * without a parent, so the layout that receives them settles their ownership. A missing fraction
 * is shown through the range 0 to 0, which QProgressBar draws as busy.
 */
#include "OrvaneCore/ui/downloads/DownloadViewParts.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "platform/base/Conversion.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane::downloadViews {
namespace {

constexpr int kSpacing = 8;
constexpr int kBarSteps = 1000;

}  // namespace

QVBoxLayout* makeColumn(QWidget& view) {
    view.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(&view);
    column->setContentsMargins({});
    column->setSpacing(kSpacing);
    return column;
}

QProgressBar* makeBar(int height) {
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    bar->setFixedHeight(height);
    showFraction(*bar, std::nullopt);
    return bar;
}

void showFraction(QProgressBar& bar, std::optional<double> fraction) {
    bar.setRange(0, fraction ? kBarSteps : 0);
    // A fraction of 0.25 becomes step 250, while 1.2 becomes 1200 and is held at 1000. The cast
    // comes first so that the clamp works on an int.
    if (fraction)
        bar.setValue(std::clamp(platform::saturatingCast<int>(*fraction * kBarSteps), 0, kBarSteps));
}

QWidget* makeCancelButton(const QString& help, std::function<void()> onCancel) {
    auto* button = new SymbolButton;
    button->setSymbol("cancel-circle", help);
    if (onCancel)
        QObject::connect(button, &SymbolButton::clicked, button, std::move(onCancel));
    return button;
}

}  // namespace orvane::downloadViews
