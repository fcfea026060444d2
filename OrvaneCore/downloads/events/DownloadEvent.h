#pragma once

#include "OrvaneCore/downloads/events/DownloadState.h"
#include "platform/base/Uuid.h"

#include <variant>

namespace orvane {

/// A download or bundle has a new state, or a newer snapshot of the same one.
struct DownloadStateChanged {
    platform::Uuid id;
    DownloadState state;
    bool operator==(const DownloadStateChanged&) const = default;
};

/// The progress of a service over all its downloads.
struct DownloadOverallProgress {
    std::optional<double> fraction;  ///< None when there is nothing to measure.
    bool operator==(const DownloadOverallProgress&) const = default;
};

/// What a download service tells its subscribers.
using DownloadEvent = std::variant<DownloadStateChanged, DownloadOverallProgress>;

}  // namespace orvane
