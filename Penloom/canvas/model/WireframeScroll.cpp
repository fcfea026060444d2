/*
 * Gathers a run of scroll events into one open edit of a wireframe's angles. The first event opens
 * the edit and reads the angles, each event writes a new configuration and starts the commit
 * timer, and the commit ends the turn. The editor's edit count tells whether the open edit is
 * still this turn's own.
 */
#include "Penloom/canvas/model/WireframeScroll.h"

#include "Penloom/patterns/shapes/WireframeConfig.h"

#include <cmath>

namespace penloom {

double wrappedViewAngle(double degrees) noexcept {
    // `fmod` keeps the sign, so one correction is enough: 270 becomes -90 and -190 becomes 170.
    const double angle = std::fmod(degrees, 360);
    return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

WireframeScroll::WireframeScroll(DocumentEditor& editor, const DocumentSelection& selection)
    : editor_(editor), selection_(selection) {}

void WireframeScroll::rotate(double deltaX, double deltaY, bool shiftHeld) {
    const LayerPtr layer = selection_.singleSelectedLayer(editor_.document()->model().layers);
    const PatternBody* pattern = layer ? layer->body().pattern() : nullptr;
    const auto* wireframe = pattern ? dynamic_cast<const WireframeConfig*>(pattern->config.get()) : nullptr;
    if (!wireframe || !wireframe->rotatesByScrolling())
        return;

    // A turn also ends when its edit was closed or replaced elsewhere; the next block then starts
    // afresh from the layer's current angles.
    if (layer_ && (layer_ != layer || !ownsOpenEdit()))
        commitPendingTurn();
    if (!layer_) {
        editor_.closeOpenEdit();
        editor_.beginEdit("Undo.rotateWireframe");
        layer_ = layer;
        editCount_ = editor_.editCount();
        azimuthDegrees_ = wireframe->azimuthDegrees;
        elevationDegrees_ = wireframe->elevationDegrees;
    }

    // The turn adds up the events' exact angles: the layer keeps them rounded, and small steps would round away.
    if (shiftHeld) {
        azimuthDegrees_ = wrappedViewAngle(azimuthDegrees_ + deltaY * kDegreesPerUnit);
    } else {
        azimuthDegrees_ = wrappedViewAngle(azimuthDegrees_ + deltaX * kDegreesPerUnit);
        elevationDegrees_ = wrappedViewAngle(elevationDegrees_ + deltaY * kDegreesPerUnit);
    }
    auto turned = std::make_shared<WireframeConfig>(*wireframe);
    turned->azimuthDegrees = azimuthDegrees_;
    turned->elevationDegrees = elevationDegrees_;
    editor_.setPatternConfig(layer, std::move(turned));
    commitTimer_.start(kCommitDelay, [this] { commitPendingTurn(); });
}

void WireframeScroll::commitPendingTurn() {
    commitTimer_.stop();
    // The layer is cleared even when the edit is no longer this turn's, and an edit begun by
    // others is left uncommitted.
    if (std::exchange(layer_, nullptr) && ownsOpenEdit())
        editor_.commit("Undo.rotateWireframe");
}

bool WireframeScroll::ownsOpenEdit() const noexcept {
    return editor_.isEditing() && editor_.editCount() == editCount_;
}

}  // namespace penloom
