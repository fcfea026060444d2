#pragma once

#include "Penloom/document/snapshot/ExportSnapshot.h"

namespace penloom {

/// Writes SVG for pen plotters: millimetre units, polylines only, one Inkscape layer group per document layer.
class SVGExporter {
public:
    /// The whole file as UTF-8. Callable from any thread.
    [[nodiscard]] static std::string svgString(const ExportSnapshot& snapshot);
};

}  // namespace penloom
