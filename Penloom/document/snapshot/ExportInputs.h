#pragma once

#include "Penloom/document/model/PenloomDocumentModel.h"
#include "Penloom/document/snapshot/ExportSnapshot.h"

namespace penloom {

/// All that an export needs of a document, copied into values so that the slow part can leave the main thread:
///
///     auto inputs = ExportInputs::capture(document.model());      // main thread, cheap
///     SVGExporter::svgString(inputs.makeSnapshot(resolutionMM));  // worker
struct ExportInputs {
    DocumentProperties page;
    std::vector<LayerAttributes> layers;  ///< The visible ones, in document order.

    /// The model as it is now. Main thread only.
    [[nodiscard]] static ExportInputs capture(const PenloomDocumentModel& model);

    /// Computes every layer afresh, on any thread. The result is incomplete once cancelled.
    [[nodiscard]] ExportSnapshot
    makeSnapshot(double resolutionMM,
                 const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;

    /// Equal inputs give equal snapshots, so this also compares the content of imported drawings.
    bool operator==(const ExportInputs& other) const;
};

}  // namespace penloom
