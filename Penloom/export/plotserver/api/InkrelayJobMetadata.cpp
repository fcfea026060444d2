/*
 * Builds the JSON that describes a plot job: one object holding the sheet, a list of layers and
 * the job's options. Keys are written in camel case here and converted when
 * InkrelayAPIRouter::makeSubmitJobBody() builds the form.
 */
#include "Penloom/export/plotserver/api/InkrelayJobMetadata.h"

namespace penloom::DTO {

using platform::JsonValue;

JsonValue InkrelayJobMetadata::PaperSize::toJson() const {
    // A sheet without dimensions yields just "name" and "orientation"; the other keys are left out
    // rather than sent as null.
    return JsonValue::object({{"name", name}, {"orientation", orientation}})
        .setIfPresent("width", width)
        .setIfPresent("height", height)
        .setIfPresent("unit", unit);
}

JsonValue InkrelayJobMetadata::Layer::toJson() const {
    // A layer with only speedPendown set yields four keys. An index of 0 is still written, as it
    // is not optional.
    return JsonValue::object({{"index", index}, {"name", name}, {"type", type}})
        .setIfPresent("speedPendown", speedPendown)
        .setIfPresent("speedPenup", speedPenup)
        .setIfPresent("acceleration", acceleration);
}

JsonValue InkrelayJobMetadata::toJson() const {
    // The options are spread into the top level, not nested under a key of their own. Each is
    // listed by hand, so a new option reaches the server only once it is added here.
    return JsonValue::object({{"name", name},
                              {"paperSize", paperSize},
                              {"layers", layers},
                              {"pauseBetweenLayers", options.pauseBetweenLayers},
                              {"pauseAfterJob", options.pauseAfterJob},
                              {"deleteOnComplete", options.deleteOnComplete},
                              {"autoPlot", options.autoPlot},
                              {"speedPendown", options.speedPendown},
                              {"speedPenup", options.speedPenup},
                              {"acceleration", options.acceleration},
                              {"optimizeSvg", options.optimizeSvg},
                              {"optimizeSvgToleranceMm", options.optimizeSvgToleranceMm},
                              {"optimizeSvgLinemerge", options.optimizeSvgLinemerge},
                              {"optimizeSvgLinesimplify", options.optimizeSvgLinesimplify},
                              {"optimizeSvgLinesort", options.optimizeSvgLinesort},
                              {"optimizeSvgReloop", options.optimizeSvgReloop}});
}

}  // namespace penloom::DTO
