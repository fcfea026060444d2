#pragma once

#include "OrvaneCore/networking/APIClient.h"
#include "Penloom/document/snapshot/ExportInputs.h"
#include "Penloom/export/plotserver/api/InkrelayJob.h"
#include "Penloom/export/plotserver/api/InkrelayJobOptions.h"

namespace penloom {

/// One document on its way to the plot server, as values that can go to a worker.
struct InkrelayUpload {
    std::string hostname;
    std::string baseName;  ///< Names the job and its file.
    ExportInputs inputs;
    double resolutionMM = 0;
    std::optional<InkrelayJobOptions> overrides;  ///< None asks the server for its defaults first.

    /// Draws the SVG file and submits it. Blocks; throws what the client, the file or the encoding throws.
    [[nodiscard]] DTO::InkrelayJob perform(const orvane::APIClient& client, const std::string& apiKey,
                                           const platform::CancellationToken& cancellation) const;
};

}  // namespace penloom
