#include "Penloom/document/layer/records/LayerPlotterSpeed.h"

namespace penloom {

platform::JsonValue LayerPlotterSpeed::toJson() const {
    return platform::JsonValue::object(
        {{"speedPendown", speedPendown}, {"speedPenup", speedPenup}, {"acceleration", acceleration}});
}

LayerPlotterSpeed LayerPlotterSpeed::fromJson(const platform::JsonReader& json) {
    return {.speedPendown = json.required<std::int64_t>("speedPendown"),
            .speedPenup = json.required<std::int64_t>("speedPenup"),
            .acceleration = json.required<std::int64_t>("acceleration")};
}

}  // namespace penloom
