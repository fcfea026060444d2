#include "Penloom/document/layer/records/LayerOffset.h"

#include "platform/base/Rounding.h"

namespace penloom {

platform::JsonValue LayerOffset::toJson() const {
    return platform::JsonValue::object(
        {{"x", platform::roundedToDecimals(x, 2)}, {"y", platform::roundedToDecimals(y, 2)}});
}

LayerOffset LayerOffset::fromJson(const platform::JsonReader& json) {
    return {.x = json.required<double>("x"), .y = json.required<double>("y")};
}

}  // namespace penloom
