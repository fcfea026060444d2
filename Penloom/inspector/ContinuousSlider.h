#pragma once

#include "platform/base/ClosedRange.h"

#include <QSlider>

#include <functional>

namespace penloom {

/// A horizontal slider over a range of real numbers, without steps. It reports the positions that the user chooses,
/// never those it is given, and the end of each change: the release of a drag, or at once for a key or the wheel.
/// While a key repeats on it, `HeldKey` says that a key is held, until the key's release.
class ContinuousSlider : public QSlider {
    Q_OBJECT

public:
    explicit ContinuousSlider(QWidget* parent = nullptr);
    ~ContinuousSlider() override;

    /// Told of each position that the user chooses.
    std::function<void(double)> onMove;
    /// Told once when a change by the user has ended.
    std::function<void()> onEnd;

    void setRange(platform::ClosedRange<double> range);
    /// The smallest change of the value that is kept (1 for whole numbers, 0.1 for one decimal): each press of an
    /// arrow or page key moves at least that far, so a rounded value follows every press.
    void setSmallestChange(double change);
    [[nodiscard]] platform::ClosedRange<double> range() const noexcept { return range_; }
    /// Shows a value without reporting it; does nothing while the user drags.
    void show(double value);
    [[nodiscard]] double position() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void moved(int step);
    /// Lets go of the held key that repeats on this slider, if any.
    void letGoOfKey();
    void updateKeySteps();

    platform::ClosedRange<double> range_{0, 1};
    double smallestChange_ = 0;
    bool holdsKey_ = false;  ///< A key repeats on the slider.
};

}  // namespace penloom
