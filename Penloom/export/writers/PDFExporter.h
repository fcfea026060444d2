#pragma once

#include "Penloom/document/snapshot/ExportSnapshot.h"

namespace penloom {

/// Writes a one-page vector PDF of the paper size, with the same plotter geometry as the SVG file.
class PDFExporter {
public:
    /// The file's bytes. Callable from any thread. Throws `platform::Error` when the paper has no valid size or the
    /// page cannot be drawn.
    [[nodiscard]] static std::string pdfData(const ExportSnapshot& snapshot);
};

}  // namespace penloom
