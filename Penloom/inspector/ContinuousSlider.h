#pragma once

#include "platform/base/ClosedRange.h"

#include <QSlider>

#include <functional>

namespace penloom {

/// A horizontal slider over a range of real numbers, without steps. It reports the positions that the user chooses,
/// never those it is given, and the end of each change: the release of a drag, or at once for a key or the wheel.
class ContinuousSlider : public QSlider {
    Q_OBJECT

public:
    explicit ContinuousSlider(QWidget* parent = nullptr);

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

private:
    void moved(int step);
    void updateKeySteps();

    platform::ClosedRange<double> range_{0, 1};
    double smallestChange_ = 0;
};

}  // namespace penloom
