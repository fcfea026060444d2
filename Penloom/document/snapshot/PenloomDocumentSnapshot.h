#pragma once

#include "Penloom/document/package/DocumentPackage.h"
#include "Penloom/document/snapshot/ExportInputs.h"

namespace penloom {

/// A document frozen for saving. It holds no layer object, so it may go to any thread.
struct PenloomDocumentSnapshot {
    /// The resolution of the export snapshot from which thumbnails are drawn.
    static constexpr double kResolutionMM = 0.05;

    DocumentPackage package;  ///< With the previous thumbnail, if there is one.
    ExportInputs inputs;
    std::shared_ptr<const ExportSnapshot> exportSnapshot;  ///< That of `inputs`; null when it has not been built.

    /// Encodes the model. Main thread only. Throws `platform::Error`, as for a number that is not finite.
    [[nodiscard]] static PenloomDocumentSnapshot capture(const PenloomDocumentModel& model);

    /// Replaces the package's thumbnail by a picture of `inputs`; the previous one stays when none can be drawn. Slow.
    void drawThumbnail();
};

}  // namespace penloom
