#pragma once

#include "OrvaneCore/downloads/events/TaskProgress.h"

#include <span>

namespace orvane {

/// The sum of the items' snapshots. The total is unknown when any item's is; byte counts saturate.
[[nodiscard]] TaskProgress aggregateProgress(std::span<const TaskProgress> items);

}  // namespace orvane
