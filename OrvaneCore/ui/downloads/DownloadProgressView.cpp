/*
 * Places a bar above a row of figures and buttons, and fills them from snapshots in setProgress(),
 * which the constructor calls too. Labels and callbacks stay fixed in options_, so only the
 * progress and the paused state vary. A click just runs a callback; the pause symbol changes when
 * the caller next passes in a new state.
 */
#include "OrvaneCore/ui/downloads/DownloadProgressView.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "OrvaneCore/ui/downloads/DownloadProgressText.h"
#include "OrvaneCore/ui/downloads/DownloadViewParts.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace orvane {
namespace {

constexpr int kBarHeight = 10;

/// In the fixed-width font, so that changing digits do not shift the row.
QLabel* makeFigureLabel() {
    QLabel* label = makeSecondaryLabel({});
    label->setFont(monospacedFontFor(TextStyle::footnote));
    return label;
}

// A hidden label takes no room in its layout, so an absent figure leaves no gap.
void showUnlessEmpty(QLabel& label, const QString& text) {
    label.setText(text);
    label.setHidden(text.isEmpty());
}

}  // namespace

DownloadProgressView::DownloadProgressView(const TaskProgress& progress, bool isPaused, Options options,
                                           QWidget* parent)
    : QWidget(parent), options_(std::move(options)), bar_(downloadViews::makeBar(kBarHeight)),
      amountLabel_(makeFigureLabel()), speedLabel_(makeFigureLabel()), timeLabel_(makeFigureLabel()),
      pauseResumeButton_(new SymbolButton) {
    // The two stretches share the spare width, which keeps speed and time between the amount and
    // the buttons.
    auto* row = new QHBoxLayout;
    row->addWidget(amountLabel_);
    row->addStretch();
    row->addWidget(speedLabel_);
    row->addWidget(timeLabel_);
    row->addStretch();
    row->addWidget(pauseResumeButton_);
    row->addWidget(downloadViews::makeCancelButton(options_.cancelButtonLabel, options_.onCancel));

    QVBoxLayout* column = downloadViews::makeColumn(*this);
    column->addWidget(bar_);
    column->addLayout(row);

    // An empty std::function throws when called, so without a callback the button is left
    // unconnected.
    if (options_.onPauseResume)
        connect(pauseResumeButton_, &SymbolButton::clicked, this, options_.onPauseResume);
    // Must come after the layouts are in place: it can show the speed and time labels, and a
    // widget shown without a parent becomes a window of its own.
    setProgress(progress, isPaused);
}

void DownloadProgressView::setProgress(const TaskProgress& progress, bool isPaused) {
    downloadViews::showFraction(*bar_, progress.fraction);
    const auto& provider = options_.progressTextProvider;
    amountLabel_->setText(provider ? provider(progress) : byteText(progress));
    showUnlessEmpty(*speedLabel_, provider ? QString() : speedText(progress));
    showUnlessEmpty(*timeLabel_, provider ? QString() : remainingTimeText(progress));
    if (isPaused)
        pauseResumeButton_->setSymbol("play-circle", options_.resumeButtonLabel);
    else
        pauseResumeButton_->setSymbol("pause-circle", options_.pauseButtonLabel);
}

}  // namespace orvane
