#pragma once

#include "OrvaneCore/downloads/events/DownloadEvent.h"

#include <functional>

namespace orvane {

/// Receives each report of a task exactly once, in order and one at a time, on a thread of the task's choosing.
/// It may call the task's operations but must not destroy the task.
using DownloadEventSink = std::function<void(const DownloadStateChanged&)>;

/// A download or a bundle as its owner drives it. The operations return at once and never fail; their outcome reaches
/// the task's `DownloadEventSink`.
class DownloadTaskProtocol {
public:
    virtual ~DownloadTaskProtocol() = default;

    /// Begins a run with `preparing`, unless one is under way.
    virtual void start() = 0;
    /// Asks the current run to end with `paused`.
    virtual void pause() = 0;
    /// The same as `start`: every run continues from what earlier ones left.
    virtual void resume() { start(); }
    /// Stops any run and reports `cancelled`.
    virtual void cancel(bool removePartials) = 0;
};

}  // namespace orvane
