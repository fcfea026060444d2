#include "Penloom/export/plotserver/api/InkrelayServerSettings.h"

namespace penloom::DTO {

InkrelayServerSettings InkrelayServerSettings::fromJson(const platform::JsonReader& json) {
    return {.pauseBetweenLayersDefault = json.required<bool>("pauseBetweenLayersDefault"),
            .pauseAfterJobDefault = json.required<bool>("pauseAfterJobDefault"),
            .deleteOnCompleteDefault = json.required<bool>("deleteOnCompleteDefault"),
            .speedPendownDefault = json.required<int>("speedPendownDefault"),
            .speedPenupDefault = json.required<int>("speedPenupDefault"),
            .accelerationDefault = json.required<int>("accelerationDefault"),
            .optimizeSvgDefault = json.required<bool>("optimizeSvgDefault"),
            .optimizeSvgLinemergeDefault = json.required<bool>("optimizeSvgLinemergeDefault"),
            .optimizeSvgLinesimplifyDefault = json.required<bool>("optimizeSvgLinesimplifyDefault"),
            .optimizeSvgLinesortDefault = json.required<bool>("optimizeSvgLinesortDefault"),
            .optimizeSvgReloopDefault = json.required<bool>("optimizeSvgReloopDefault")};
}

}  // namespace penloom::DTO
