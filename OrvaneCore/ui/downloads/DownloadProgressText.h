#pragma once

#include "OrvaneCore/downloads/events/TaskProgress.h"

#include <QString>

// Sizes are in decimal units and the user's locale. A value that is absent or no usable number gives an empty text.
namespace orvane {

/// "1.5 MB / 20.0 MB", or only the received amount when the total is unknown.
[[nodiscard]] QString byteText(const TaskProgress& progress);
/// "1.5 MB/s".
[[nodiscard]] QString speedText(const TaskProgress& progress);
/// "42s", "59m" or "1h 2m".
[[nodiscard]] QString remainingTimeText(const TaskProgress& progress);

}  // namespace orvane
