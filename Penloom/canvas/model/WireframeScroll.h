#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "platform/system/Timer.h"

namespace penloom {

/// Turns the figure of the one selected layer, a wireframe seen orthographically, by scrolling with Alt held. The
/// configuration is rewritten at every event; a quarter of a second after the last one the turn becomes one undo step.
/// A turn belongs to one layer: turning another commits the pending turn first. Main thread only.
class WireframeScroll {
public:
    static constexpr platform::Clock::Duration kCommitDelay = std::chrono::milliseconds(250);
    /// Degrees per scroll unit.
    static constexpr double kDegreesPerUnit = 0.5;

    WireframeScroll(DocumentEditor& editor, const DocumentSelection& selection);
    WireframeScroll(const WireframeScroll&) = delete;
    WireframeScroll& operator=(const WireframeScroll&) = delete;
    ~WireframeScroll() { commitPendingTurn(); }

    /// One scroll event. With Shift held the vertical delta turns the azimuth alone. Does nothing, and starts no turn,
    /// unless the one selected layer turns by scrolling.
    void rotate(double deltaX, double deltaY, bool shiftHeld);
    /// Records the running turn now, if there is one.
    void commitPendingTurn();
    /// Whether a turn waits to be recorded.
    [[nodiscard]] bool isTurning() const noexcept { return layer_ != nullptr; }

private:
    /// Whether the open edit of the editor is still the one this turn began.
    [[nodiscard]] bool ownsOpenEdit() const noexcept;

    DocumentEditor& editor_;
    const DocumentSelection& selection_;
    LayerPtr layer_;  ///< The layer of the running turn.
    std::uint64_t editCount_ = 0;
    double azimuthDegrees_ = 0;  ///< The running turn's angles, before the layer rounds them.
    double elevationDegrees_ = 0;
    platform::Timer commitTimer_;
};

/// An angle of a view brought into [−180, 180].
[[nodiscard]] double wrappedViewAngle(double degrees) noexcept;

}  // namespace penloom
