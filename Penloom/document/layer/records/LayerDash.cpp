#include "Penloom/document/layer/records/LayerDash.h"

#include "Penloom/geometry/Units.h"

namespace penloom {

std::vector<double> LayerDash::patternMM() const {
    if (isSolid())
        return {};
    return {on, off};
}

std::vector<double> LayerDash::patternPt() const {
    if (isSolid())
        return {};
    return {pointsFromMillimeters(on), pointsFromMillimeters(off)};
}

platform::JsonValue LayerDash::toJson() const {
    return platform::JsonValue::object({{"on", on}, {"off", off}});
}

LayerDash LayerDash::fromJson(const platform::JsonReader& json) {
    return {.on = json.required<double>("on"), .off = json.required<double>("off")};
}

}  // namespace penloom
