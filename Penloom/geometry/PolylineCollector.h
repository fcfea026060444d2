#pragma once

#include "Penloom/geometry/Polyline.h"

namespace penloom {

/// Gathers points into a list of polylines, the way a pen draws: `add` moves it, `finish` lifts it.
class PolylineCollector {
public:
    /// Polylines of fewer than `minimumPoints` points are dropped.
    explicit PolylineCollector(std::size_t minimumPoints = 2) noexcept : minimumPoints_(minimumPoints) {}

    /// Whether a polyline has been started and not yet finished.
    [[nodiscard]] bool isDrawing() const noexcept { return !current_.empty(); }

    /// Extends the current polyline or starts one. A point that is not finite leaves a gap instead.
    void add(platform::Point point) {
        if (point.isFinite())
            current_.push_back(point);
        else
            finish();
    }

    /// Extends the current polyline to `end`, starting one at `start` when there is none.
    void addSegment(platform::Point start, platform::Point end) {
        if (!isDrawing())
            add(start);
        add(end);
    }

    /// Extends the current polyline to `point` unless there is none or it ends there already.
    void closeAt(platform::Point point) {
        if (isDrawing() && current_.back() != point)
            add(point);
    }

    /// Ends the current polyline.
    void finish() {
        // Copying gives the polyline storage of its exact size and keeps the grown buffer for the next one.
        if (current_.size() >= minimumPoints_)
            finished_.push_back(current_);
        current_.clear();
    }

    /// Ends the current polyline and hands over all of them.
    [[nodiscard]] std::vector<Polyline> take() && {
        if (current_.size() >= minimumPoints_)
            finished_.push_back(std::move(current_));
        return std::move(finished_);
    }

private:
    std::size_t minimumPoints_;
    Polyline current_;
    std::vector<Polyline> finished_;
};

}  // namespace penloom
