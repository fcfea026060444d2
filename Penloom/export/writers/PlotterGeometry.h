#pragma once

#include "Penloom/document/snapshot/ExportSnapshot.h"
#include "Penloom/geometry/Polyline.h"

namespace penloom {

/// Turns a snapshot's paths into the polylines that a plotter draws, so that every file format gets the same ones.
class PlotterGeometry {
public:
    explicit PlotterGeometry(const ExportSnapshot& snapshot);

    /// The snapshot's resolution, held above zero.
    [[nodiscard]] double toleranceMM() const noexcept { return toleranceMM_; }

    /// The entry flattened and clipped, in millimetres. Unless it preserves its geometry it is also simplified and
    /// cut into real dashes, since plotters ignore dash attributes.
    [[nodiscard]] std::vector<Polyline> strokes(const LayerExportSnapshot& layer) const;

    /// Whether the entry's dashes are missing from `strokes` and must be written as a dash pattern.
    [[nodiscard]] static bool needsDashPattern(const LayerExportSnapshot& layer) noexcept {
        return layer.preservesGeometry && layer.isDashed();
    }

private:
    double toleranceMM_;
    platform::Rect clipRectMM_;
};

}  // namespace penloom
