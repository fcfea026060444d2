#include "OrvaneCore/ui/toast/ToastModifier.h"

#include "OrvaneCore/ui/toast/ToastView.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"

#include <QEvent>
#include <QPointer>

#include <cmath>
#include <numbers>
#include <utility>

namespace orvane {
namespace {

constexpr double kSpringResponseSeconds = 0.5;
constexpr double kSpringDampingFraction = 0.8;
/// The spring is then within half a percent of its rest.
constexpr int kTransitionMilliseconds = 600;
constexpr double kMillisecondsPerSecond = 1000;

/// The position of a damped spring that is let go at 0 and comes to rest at 1.
qreal spring(qreal progress) {
    if (progress >= 1)
        return 1;
    const double phase =
        2 * std::numbers::pi / kSpringResponseSeconds * progress * kTransitionMilliseconds / kMillisecondsPerSecond;
    const double damped = std::sqrt(1 - kSpringDampingFraction * kSpringDampingFraction);
    return 1 - std::exp(-kSpringDampingFraction * phase) *
                   (std::cos(damped * phase) + kSpringDampingFraction / damped * std::sin(damped * phase));
}

bool isSticky(const ToastViewModel& toast) {
    return toast.autoDismissInMilliseconds == ToastViewModel::kUntilDismissed;
}

platform::Clock::Duration lifetimeOf(const ToastViewModel& toast) {
    return platform::Clock::seconds(static_cast<double>(toast.autoDismissInMilliseconds) / kMillisecondsPerSecond);
}

}  // namespace

ToastModifier::ToastModifier(QWidget& host, DismissAction onDismissAction)
    : QObject(&host), host_(host), view_(new ToastView(&host)), onDismissAction_(std::move(onDismissAction)) {
    view_->hide();
    connect(view_, &ToastView::clicked, this, &ToastModifier::tap);

    QEasingCurve curve;
    curve.setCustomType(spring);
    transition_.setEasingCurve(curve);
    transition_.setDuration(kTransitionMilliseconds);
    connect(&transition_, &QVariantAnimation::valueChanged, this, [this](const QVariant& presence) {
        presence_ = presence.toDouble();
        place();
    });
    connect(&transition_, &QVariantAnimation::finished, this, [this] { view_->setVisible(viewModel_.has_value()); });
    host.installEventFilter(this);
}

void ToastModifier::setViewModel(std::optional<ToastViewModel> viewModel) {
    // A message that the user must act on is not swept away by one that would pass unread beside it.
    if (viewModel && !isSticky(*viewModel) && viewModel_ && isSticky(*viewModel_)) {
        waiting_ = std::move(viewModel);
        return;
    }
    if (!viewModel)
        waiting_.reset();
    present(std::move(viewModel));
}

void ToastModifier::present(std::optional<ToastViewModel> viewModel) {
    const bool wasShown = viewModel_.has_value();
    const bool wasSticky = wasShown && isSticky(*viewModel_);
    viewModel_ = std::move(viewModel);
    view_->setAttribute(Qt::WA_TransparentForMouseEvents, !viewModel_);
    if (viewModel_) {
        view_->setContent(*viewModel_);
        place();
        view_->show();
        view_->raise();
    }
    if (viewModel_ && !wasShown) {
        dismissTask_.start(lifetimeOf(*viewModel_), [this] { dismiss(); });
        slideTo(1);
    } else if (viewModel_ && (wasSticky || isSticky(*viewModel_))) {
        // A message that must stay never goes with the time of the one it replaced, nor lends its own to the next.
        dismissTask_.start(lifetimeOf(*viewModel_), [this] { dismiss(); });
    } else if (!viewModel_ && wasShown) {
        dismissTask_.stop();
        slideTo(0);
    }
}

void ToastModifier::keepClearOf(QWidget& control) {
    clearOf_.emplace_back(&control);
    control.installEventFilter(this);
    if (!view_->isHidden())
        place();
}

bool ToastModifier::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        if (!view_->isHidden())
            place();
        break;
    default:
        break;
    }
    return false;
}

// The owner's actions may replace the toast or close the window, hence the copies and the guards.
void ToastModifier::tap() {
    const QPointer self(this);
    if (const auto action = viewModel_ ? viewModel_->onTapAction : nullptr)
        action();
    if (self)
        dismiss();
}

void ToastModifier::dismiss() {
    if (!viewModel_)
        return;
    const QPointer self(this);
    if (const DismissAction action = onDismissAction_)
        action(ToastViewModel(*viewModel_));
    // The toast that waited, if any, comes next with its whole time.
    if (self)
        present(std::exchange(waiting_, std::nullopt));
}

void ToastModifier::slideTo(double presence) {
    transition_.stop();
    {
        // New key values are reported at once, at the progress that the last run had reached.
        const QSignalBlocker blocker(transition_);
        transition_.setKeyValues({{0, presence_}, {1, presence}});
    }
    transition_.start();
}

int ToastModifier::floorFor(int left, int right) const {
    int floor = host_.height();
    for (const QPointer<QWidget>& control : clearOf_) {
        if (!control || !control->isVisibleTo(&host_))
            continue;
        const QRect area(control->mapTo(&host_, QPoint()), control->size());
        if (area.left() <= right && area.right() >= left)
            floor = std::min(floor, area.top());
    }
    return floor;
}

QRect ToastModifier::restingGeometry() const {
    const QSize size = view_->sizeWithin(host_.width() - 2 * spacing300);
    const int left = (host_.width() - size.width()) / 2;
    const int floor = floorFor(left, left + size.width() - 1);
    return {QPoint(left, floor - spacing300 - size.height()), size};
}

void ToastModifier::place() {
    const QRect rest = restingGeometry();
    const int floor = rest.bottom() + 1 + spacing300;
    const int rise = qRound(presence_ * (rest.height() + spacing300));
    view_->setGeometry({QPoint(rest.left(), floor - rise), rest.size()});
    view_->setOpacity(std::clamp(presence_, 0.0, 1.0));
}

}  // namespace orvane
