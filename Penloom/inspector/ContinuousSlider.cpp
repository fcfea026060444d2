#include "Penloom/inspector/ContinuousSlider.h"

#include <QSignalBlocker>

#include <cmath>

namespace penloom {

ContinuousSlider::ContinuousSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    QSlider::setRange(0, kSteps);
    setSingleStep(kSteps / 100);
    setPageStep(kSteps / 10);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, &ContinuousSlider::moved);
    connect(this, &QSlider::sliderReleased, this, [this] {
        if (onEnd)
            onEnd();
    });
}

void ContinuousSlider::setRange(platform::ClosedRange<double> range) {
    range_ = range;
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
