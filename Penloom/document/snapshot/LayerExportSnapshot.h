#pragma once

#include "platform/base/Uuid.h"
#include "platform/graphics/Path.h"
#include "platform/graphics/StrokeStyle.h"

#include <string>
#include <vector>

namespace penloom {

/// One finished path with its pen: the unit that the writers draw.
struct LayerExportSnapshot {
    /// The widest pen a writer draws with, in millimetres.
    static constexpr double kMaxPenWidthMM = 1000;

    std::string name;        ///< The layer's name.
    platform::Uuid groupID;  ///< The layer's identity; all entries of one layer share it.
    platform::Path path;     ///< In page points.
    double lineWidthMM = 0;
    platform::Color lineColor;
    std::vector<double> dashPatternMM;  ///< On and off lengths; empty for a solid line.
    platform::LineCap lineCap = platform::LineCap::butt;
    /// Set for imported strokes, which the writers neither simplify nor cut into dashes.
    bool preservesGeometry = false;

    /// The width that the writers draw with: `lineWidthMM` held to 0...`kMaxPenWidthMM`, 0 for NaN. An imported
    /// stroke may keep a width that no file format allows.
    [[nodiscard]] double penWidthMM() const noexcept;
    [[nodiscard]] double lineWidthPt() const noexcept;  ///< `penWidthMM` in points.
    [[nodiscard]] std::vector<double> dashPatternPt() const;
    /// Whether the pattern is one that the writers draw: exactly two lengths, both positive.
    [[nodiscard]] bool isDashed() const noexcept;

    bool operator==(const LayerExportSnapshot&) const = default;
};

}  // namespace penloom
