#pragma once

#include "OrvaneCore/downloads/events/DownloadState.h"
#include "OrvaneCore/downloads/request/DownloadManifest.h"
#include "OrvaneCore/downloads/transfer/DownloadContext.h"
#include "platform/base/Uuid.h"

#include <functional>

namespace orvane {

/// One attempt at one file: prepare, transfer, verify, commit. It blocks, and refers to its owner's values.
struct DownloadRun {
    const platform::Uuid& id;
    const DownloadManifest& manifest;
    const DownloadContext& context;
    const platform::CancellationToken& stop;
    std::function<void(const DownloadState&)> report;  ///< Gets `preparing`, `running` and `verifying`.

    /// Gives the outcome: `completed`, `failed`, or `paused` when it was stopped. Only `completed` cleans up.
    [[nodiscard]] DownloadState perform() const;
};

/// Removes the resume record and the working folder of a download that is not running. Failures are ignored.
void removePartialDownload(const platform::Uuid& id, ResumeStore& resumeStore);

}  // namespace orvane
