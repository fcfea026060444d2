/*
 * Runs an action on a click and shows its progress inside a push button. A click leads to
 * `start()`, which sets the state, schedules the spinner and calls the action; the completion
 * leads to `finish()`, which resets the state. Both refresh the look through `updateLabel()`,
 * which asks the label function for a title and symbol and ends in `updateIcon()`, the step that
 * the two animations also trigger as they advance.
 */
#include "OrvaneCore/ui/controls/AsyncButton.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/controls/ProgressSpinner.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"
#include "platform/system/MainQueue.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace orvane {
namespace {

constexpr std::chrono::milliseconds kProgressDelay{150};
constexpr int kRevealMilliseconds = 200;
constexpr int kIconSide = ProgressSpinner::kSmallSide;

}  // namespace

AsyncButton::ActionOptions AsyncButton::allActionOptions() {
    return {ActionOption::disableButton, ActionOption::showProgressView, ActionOption::showLabelWhilePerformingTask};
}

AsyncButton::AsyncButton(std::function<Label(bool)> label, Action action, ActionOptions options)
    : label_(std::move(label)), action_(std::move(action)), options_(std::move(options)), button_(new QPushButton) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    // Adding the button to the layout makes this widget its parent, and so its owner.
    layout->addWidget(button_);
    setSizePolicy(button_->sizePolicy());
    setFocusProxy(button_);
    connect(button_, &QPushButton::clicked, this, &AsyncButton::start);

    ProgressSpinner::configure(rotation_);
    reveal_.setKeyValues({{0, 0.0}, {1, 1.0}});
    reveal_.setDuration(kRevealMilliseconds);
    reveal_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&rotation_, &QVariantAnimation::valueChanged, this, &AsyncButton::updateIcon);
    connect(&reveal_, &QVariantAnimation::valueChanged, this, &AsyncButton::updateIcon);
    // Calls the label function during construction, so an empty `std::function` would throw here.
    updateLabel();
}

AsyncButton::AsyncButton(std::function<QString(bool)> title, Action action, ActionOptions options)
    : AsyncButton([title = std::move(title)](bool isRunning) { return Label{title(isRunning)}; }, std::move(action),
                  std::move(options)) {}

AsyncButton::AsyncButton(const Label& label, Action action, ActionOptions options)
    : AsyncButton([label](bool) { return label; }, std::move(action), std::move(options)) {}

AsyncButton::AsyncButton(const QString& title, Action action, ActionOptions options)
    : AsyncButton(Label{title}, std::move(action), std::move(options)) {}

void AsyncButton::start() {
    isPerformingTask_ = true;
    button_->setDisabled(options_.contains(ActionOption::disableButton));
    updateLabel();

    const QPointer self(this);
    // One flag per run, shared by the timer and the completion. An action that ends after 90 ms
    // sets it, so the timer at 150 ms shows nothing, and a second call of the completion is
    // ignored.
    const auto hasEnded = std::make_shared<bool>(false);
    if (options_.contains(ActionOption::showProgressView)) {
        platform::MainQueue::postAfter(kProgressDelay, [self, hasEnded] {
            if (self && !*hasEnded)
                self->setShowsProgressView(true);
        });
    }
    // A copy, since the action may destroy the button.
    const Action action = action_;
    // The completion may come before this call returns, and the button may be gone afterwards, so
    // no member is touched below.
    action([self, hasEnded] {
        if (!std::exchange(*hasEnded, true) && self)
            self->finish();
    });
}

void AsyncButton::finish() {
    // The flag and the enabled state change first, because the next call asks for the label again
    // and paints the symbol to suit the button's state.
    isPerformingTask_ = false;
    button_->setEnabled(true);
    setShowsProgressView(false);
}

void AsyncButton::setShowsProgressView(bool isShown) {
    if (std::exchange(showsProgressView_, isShown) != isShown) {
        // From rest, a backward start plays from 1 to 0. If the reveal is still running, `start()`
        // has no effect and the new direction carries on from the present position.
        reveal_.setDirection(isShown ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        reveal_.start();
        isShown ? rotation_.start() : rotation_.stop();
    }
    // Outside the test above, since a run that never showed the spinner must still get its idle
    // label back.
    updateLabel();
}

void AsyncButton::updateLabel() {
    const bool isAnnounced = showsProgressView_ || !options_.contains(ActionOption::showProgressView);
    const Label label = label_(isPerformingTask_ && isAnnounced);
    const bool isReplaced = showsProgressView_ && !options_.contains(ActionOption::showLabelWhilePerformingTask);
    // Keeps the title even when the spinner replaces the visible text, so that assistive tools
    // still have a name to read.
    button_->setAccessibleName(label.title);
    button_->setText(isReplaced ? QString() : withoutMnemonics(label.title));
    symbol_ = isReplaced ? QIcon() : label.symbol;
    updateIcon();
}

// A push button has room for one picture, so the spinner and the label's symbol share it.
void AsyncButton::updateIcon() {
    const double reveal = reveal_.currentValue().toDouble();
    const int spinnerWidth = qRound(reveal * (kIconSide + spacing50));
    const QSize size(spinnerWidth + (symbol_.isNull() ? 0 : kIconSide), kIconSide);
    button_->setIconSize(size);
    if (spinnerWidth == 0) {
        button_->setIcon(symbol_);
        return;
    }

    // Allocated in device pixels but drawn in logical units: at a ratio of 2 the pixmap has twice
    // the width and height of `size`.
    QPixmap picture(size * devicePixelRatio());
    picture.setDevicePixelRatio(devicePixelRatio());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    symbol_.paint(&painter, spinnerWidth, 0, kIconSide, kIconSide, Qt::AlignCenter,
                  button_->isEnabled() ? QIcon::Normal : QIcon::Disabled);
    ProgressSpinner::draw(painter, QRectF(0, 0, spinnerWidth, kIconSide),
                          withOpacity(colors::System::secondaryText(palette()), reveal),
                          rotation_.currentValue().toDouble());
    painter.end();

    QIcon icon(picture);
    // Without a disabled picture of its own, the icon would get a greyed one from Qt, dimming the
    // spinner while the button is disabled.
    icon.addPixmap(picture, QIcon::Disabled);
    button_->setIcon(icon);
}

}  // namespace orvane
