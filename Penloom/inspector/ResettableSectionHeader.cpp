/*
 * Lays out a section title with a delayed spinner and optional action buttons. Two busy flags are
 * joined into one state, and a change of that state goes through busyChanged(), which asks state_
 * whether to start the timer. The timer's end, or a new change, then decides whether the spinner
 * shows. Hiding the header stops the wait, and showing it starts over from the flags.
 */
#include "Penloom/inspector/ResettableSectionHeader.h"

#include "OrvaneCore/ui/controls/ProgressSpinner.h"
#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {
namespace {

orvane::SymbolButton* makeButton(std::string icon, std::string_view tooltipKey, std::function<void()> action) {
    auto* button = new orvane::SymbolButton;
    button->setSymbol(std::move(icon), localizedText(tooltipKey));
    // The button is the context object, so the connection and the action it holds end with the
    // button.
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

}  // namespace

ResettableSectionHeader::ResettableSectionHeader(const QString& title, std::function<void()> onRandomize,
                                                 std::function<void()> onReset, QWidget* parent)
    : QWidget(parent), title_(orvane::makeLabel(title, orvane::TextStyle::headline)),
      spinner_(new orvane::ProgressSpinner) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(title_);
    row->addSpacing(4);
    row->addWidget(spinner_);
    row->addStretch(1);
    spinner_->setVisible(false);
    // An empty function counts as false, so no button is made and the pointer stays null.
    if (onRandomize) {
        randomize_ = makeButton("shuffle", "Inspector.Pattern.randomizeTooltip", std::move(onRandomize));
        row->addWidget(randomize_);
    }
    if (onReset) {
        reset_ = makeButton("reset", "Inspector.Pattern.resetTooltip", std::move(onReset));
        row->addWidget(reset_);
    }
    wait_.setSingleShot(true);
    wait_.setInterval(SectionHeaderBusyState::kDelay);
    connect(&wait_, &QTimer::timeout, this, [this] {
        state_.waitEnded();
        spinner_->setVisible(state_.showsSpinner());
    });
}

ResettableSectionHeader::~ResettableSectionHeader() = default;

void ResettableSectionHeader::setTitle(const QString& title) {
    title_->setText(title);
}

// Only a change of the joined state counts. If the ambient flag is already set, setting this one
// does not restart a running wait.
void ResettableSectionHeader::setBusy(bool isBusy) {
    const bool wasBusy = isBusy_ || ambientIsBusy_;
    isBusy_ = isBusy;
    if (wasBusy != (isBusy_ || ambientIsBusy_))
        busyChanged();
}

void ResettableSectionHeader::setAmbientBusy(bool isBusy) {
    const bool wasBusy = isBusy_ || ambientIsBusy_;
    ambientIsBusy_ = isBusy;
    if (wasBusy != (isBusy_ || ambientIsBusy_))
        busyChanged();
}

// Stops any earlier wait first, so work that ends before the delay never brings up the spinner.
void ResettableSectionHeader::busyChanged() {
    wait_.stop();
    if (state_.busyChanged(isBusy_ || ambientIsBusy_))
        wait_.start();
    spinner_->setVisible(state_.showsSpinner());
}

// Does nothing unless a wait is running, so it cannot bring up a spinner for an idle header.
void ResettableSectionHeader::finishWaitForTesting() {
    if (wait_.isActive()) {
        wait_.stop();
        state_.waitEnded();
        spinner_->setVisible(state_.showsSpinner());
    }
}

void ResettableSectionHeader::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The flags may have changed while the header was hidden, so the state is worked out afresh
    // from them.
    busyChanged();
}

void ResettableSectionHeader::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A wait left running would end on a hidden header, after state_ has been told that it
    // disappeared.
    wait_.stop();
    state_.disappeared();
}

}  // namespace penloom
