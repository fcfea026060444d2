#include "Penloom/inspector/ContinuousSlider.h"

#include "Penloom/inspector/model/SliderKeySteps.h"

#include <QSignalBlocker>

namespace penloom {

ContinuousSlider::ContinuousSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    QSlider::setRange(0, kSliderPositions);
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
    const SliderKeySteps steps = sliderKeySteps(range_, smallestChange_);
    setSingleStep(steps.single);
    setPageStep(steps.page);
}

void ContinuousSlider::show(double value) {
    if (isSliderDown())
        return;
    const QSignalBlocker blocker(this);
    setValue(penloom::sliderPosition(range_, value));
}

double ContinuousSlider::position() const {
    return sliderPositionValue(range_, value());
}

void ContinuousSlider::moved(int) {
    if (onMove)
        onMove(position());
    // Keys and the wheel make whole changes; a drag ends at its release.
    if (!isSliderDown() && onEnd)
        onEnd();
}

}  // namespace penloom
