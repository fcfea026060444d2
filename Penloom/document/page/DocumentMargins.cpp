#include "Penloom/document/page/DocumentMargins.h"

namespace penloom {

DocumentMargins DocumentMargins::fromJson(const platform::JsonReader& json) {
    return {.top = json.required<double>("top"),
            .bottom = json.required<double>("bottom"),
            .left = json.required<double>("left"),
            .right = json.required<double>("right")};
}

platform::JsonValue DocumentMargins::toJson() const {
    return platform::JsonValue::object({{"top", top}, {"bottom", bottom}, {"left", left}, {"right", right}});
}

}  // namespace penloom
