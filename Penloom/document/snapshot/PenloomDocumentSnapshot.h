#pragma once

#include "Penloom/document/package/DocumentPackage.h"
#include "Penloom/document/snapshot/ExportInputs.h"

#include <functional>

namespace penloom {

/// Draws the picture that a package carries for previews: a PDF, or nothing when none can be drawn. It may throw, and
/// it is called on a worker thread. The writers, which sit above the document, supply it.
using ThumbnailDrawing = std::function<std::string(const ExportSnapshot& snapshot)>;

/// A document frozen for saving. It holds no layer object, so it may go to any thread.
struct PenloomDocumentSnapshot {
    /// The resolution of the export snapshot from which thumbnails are drawn.
    static constexpr double kResolutionMM = 0.05;

    DocumentPackage package;  ///< With the previous thumbnail, if there is one.
    ExportInputs inputs;
    std::shared_ptr<const ExportSnapshot> exportSnapshot;  ///< That of `inputs`; null when it has not been built.

    /// Encodes the model. Main thread only. Throws `platform::Error`, as for a number that is not finite.
    [[nodiscard]] static PenloomDocumentSnapshot capture(const PenloomDocumentModel& model);

    /// Replaces the package's thumbnail by the picture that `draw` makes of `inputs`; the previous one stays when none
    /// can be drawn or `draw` is empty. Slow.
    void drawThumbnail(const ThumbnailDrawing& draw);
    /// Writes the package as `DocumentPackage::write` does, with a thumbnail drawn by `draw` as `drawThumbnail` draws
    /// it, while the other files are written. Slow; throws `platform::Error`.
    void write(const std::filesystem::path& path, const ThumbnailDrawing& draw);
};

}  // namespace penloom
