#include "Penloom/document/layer/records/LayerStrokeStyle.h"

#include "Penloom/geometry/Units.h"

namespace penloom {

double LayerStrokeStyle::widthPt() const noexcept {
    return pointsFromMillimeters(width);
}

platform::JsonValue LayerStrokeStyle::toJson() const {
    return platform::JsonValue::object({{"width", width}, {"color", color}, {"dash", dash}});
}

LayerStrokeStyle LayerStrokeStyle::fromJson(const platform::JsonReader& json) {
    return {.width = json.required<double>("width"),
            .color = json.required<std::string>("color"),
            .dash = json.required<LayerDash>("dash")};
}

}  // namespace penloom
