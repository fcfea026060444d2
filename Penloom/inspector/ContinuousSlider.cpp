#include "Penloom/inspector/ContinuousSlider.h"

#include "Penloom/document/pipeline/HeldKey.h"
#include "Penloom/inspector/model/SliderKeySteps.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <utility>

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

void ContinuousSlider::keyPressEvent(QKeyEvent* event) {
    // A repeat makes the presses one series until the release; the first press alone is a step of its own.
    if (event->isAutoRepeat() && !holdsKey_) {
        holdsKey_ = true;
        HeldKey::setHeld(true);
    }
    QSlider::keyPressEvent(event);
}

void ContinuousSlider::keyReleaseEvent(QKeyEvent* event) {
    // The system may release a repeating key before each repeat; those releases are repeats too.
    if (!event->isAutoRepeat())
        letGoOfKey();
    QSlider::keyReleaseEvent(event);
}

void ContinuousSlider::focusOutEvent(QFocusEvent* event) {
    letGoOfKey();
    QSlider::focusOutEvent(event);
}

void ContinuousSlider::hideEvent(QHideEvent* event) {
    letGoOfKey();
    QSlider::hideEvent(event);
}

ContinuousSlider::~ContinuousSlider() {
    letGoOfKey();
}

void ContinuousSlider::letGoOfKey() {
    if (std::exchange(holdsKey_, false))
        HeldKey::setHeld(false);
}

void ContinuousSlider::moved(int) {
    if (onMove)
        onMove(position());
    // Keys and the wheel make whole changes; a drag ends at its release.
    if (!isSliderDown() && onEnd)
        onEnd();
}

}  // namespace penloom
