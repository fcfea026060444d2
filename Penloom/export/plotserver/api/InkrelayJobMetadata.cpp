#include "Penloom/export/plotserver/api/InkrelayJobMetadata.h"

namespace penloom::DTO {

using platform::JsonValue;

JsonValue InkrelayJobMetadata::PaperSize::toJson() const {
    return JsonValue::object({{"name", name}, {"orientation", orientation}})
        .setIfPresent("width", width)
        .setIfPresent("height", height)
        .setIfPresent("unit", unit);
}

JsonValue InkrelayJobMetadata::Layer::toJson() const {
    return JsonValue::object({{"index", index}, {"name", name}, {"type", type}})
        .setIfPresent("speedPendown", speedPendown)
        .setIfPresent("speedPenup", speedPenup)
        .setIfPresent("acceleration", acceleration);
}

JsonValue InkrelayJobMetadata::toJson() const {
    return JsonValue::object({{"name", name}, {"paperSize", paperSize}, {"layers", layers}})
        .setIfPresent("pauseBetweenLayers", pauseBetweenLayers)
        .setIfPresent("pauseAfterJob", pauseAfterJob)
        .setIfPresent("deleteOnComplete", deleteOnComplete)
        .setIfPresent("autoPlot", autoPlot)
        .setIfPresent("speedPendown", speedPendown)
        .setIfPresent("speedPenup", speedPenup)
        .setIfPresent("acceleration", acceleration)
        .setIfPresent("optimizeSvg", optimizeSvg)
        .setIfPresent("optimizeSvgToleranceMm", optimizeSvgToleranceMm)
        .setIfPresent("optimizeSvgLinemerge", optimizeSvgLinemerge)
        .setIfPresent("optimizeSvgLinesimplify", optimizeSvgLinesimplify)
        .setIfPresent("optimizeSvgLinesort", optimizeSvgLinesort)
        .setIfPresent("optimizeSvgReloop", optimizeSvgReloop);
}

}  // namespace penloom::DTO
