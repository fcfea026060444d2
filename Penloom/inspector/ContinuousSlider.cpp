#include "Penloom/inspector/ContinuousSlider.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace penloom {

ContinuousSlider::ContinuousSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    QSlider::setRange(0, kSteps);
    updateKeySteps();
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, &ContinuousSlider::moved);
    connect(this, &QSlider::sliderReleased, this, [this] {
        if (onEnd)
            onEnd();
    });
}

void ContinuousSlider::setRange(platform::ClosedRange<double> range) {
    range_ = range;
    updateKeySteps();
}

void ContinuousSlider::setSmallestChange(double change) {
    smallestChange_ = change;
    updateKeySteps();
}

void ContinuousSlider::updateKeySteps() {
    // A key steps by a hundredth of the range, a page by a tenth, or by the smallest kept change when that is more.
    // One step more than that change covers the rounding of the position that shows the value.
    const double span = range_.upper - range_.lower;
    const double least = span > 0 && smallestChange_ > 0 ? std::ceil(smallestChange_ / span * kSteps) + 1 : 0;
    const int single = static_cast<int>(std::clamp(least, double{kSteps / 100}, double{kSteps}));
    setSingleStep(single);
    setPageStep(std::max(single, kSteps / 10));
}

void ContinuousSlider::show(double value) {
    if (isSliderDown())
        return;
    const double span = range_.upper - range_.lower;
    const double share = span > 0 && std::isfinite(value) ? std::clamp((value - range_.lower) / span, 0.0, 1.0) : 0.0;
    const QSignalBlocker blocker(this);
    setValue(static_cast<int>(std::lround(share * kSteps)));
}

double ContinuousSlider::position() const {
    return range_.lower + (range_.upper - range_.lower) * value() / kSteps;
}

void ContinuousSlider::moved(int) {
    if (onMove)
        onMove(position());
    // Keys and the wheel make whole changes; a drag ends at its release.
    if (!isSliderDown() && onEnd)
        onEnd();
}

}  // namespace penloom
