#pragma once

#include "Penloom/foundation/InkrelaySpeedDefaults.h"
#include "platform/json/JsonReader.h"

namespace penloom::DTO {

/// The plot server's defaults for a job. Speeds are in its own units.
struct InkrelayServerSettings {
    bool pauseBetweenLayersDefault = false;
    bool pauseAfterJobDefault = false;
    bool deleteOnCompleteDefault = false;
    int speedPendownDefault = 0;
    int speedPenupDefault = 0;
    int accelerationDefault = 0;
    bool optimizeSvgDefault = false;
    bool optimizeSvgLinemergeDefault = false;
    bool optimizeSvgLinesimplifyDefault = false;
    bool optimizeSvgLinesortDefault = false;
    bool optimizeSvgReloopDefault = false;

    /// The part that the user's settings keep a copy of.
    [[nodiscard]] InkrelaySpeedDefaults speedDefaults() const {
        return {speedPendownDefault, speedPenupDefault, accelerationDefault};
    }

    /// Every field is required.
    [[nodiscard]] static InkrelayServerSettings fromJson(const platform::JsonReader& json);
};

}  // namespace penloom::DTO
