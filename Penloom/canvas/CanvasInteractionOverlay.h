#pragma once

#include "Penloom/canvas/model/CanvasInteraction.h"

#include <QWidget>

namespace penloom {

class PenloomCanvas;

/// Lies over a canvas and lets the user move, scale and turn the selected layer or mask with the box's handles, pick
/// a mask and show or hide the box. It draws the labels of the box's edges and, while a box turns, the angle; the
/// canvas draws the rest. The pointer and Escape reach it through the canvas, which owns it.
class CanvasInteractionOverlay : public QWidget {
public:
    /// `editor` and `selection` must outlive the overlay.
    CanvasInteractionOverlay(PenloomCanvas& canvas, DocumentEditor& editor, DocumentSelection& selection);

    [[nodiscard]] CanvasInteraction& interaction() noexcept { return interaction_; }

    /// Where the labels and the badge are drawn, in the canvas's coordinates.
    [[nodiscard]] std::vector<QRectF> furnitureRects() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Furniture {
        QString text;
        QRectF rect;
        bool operator==(const Furniture&) const = default;
    };

    [[nodiscard]] std::vector<Furniture> furniture() const;
    void syncGeometry();
    void interactionDidChange();
    /// Repaints where the furniture was and is, if it has changed. All else that shows through is the canvas's, which
    /// repaints it itself: updating the whole overlay would draw the canvas once more.
    void updateFurniture();

    PenloomCanvas& canvas_;
    std::vector<Furniture> shown_;  ///< As painted last.
    CanvasInteraction interaction_;
    platform::Connection connection_;
};

}  // namespace penloom
