#include "Penloom/styles/lines/LineParameters.h"

namespace penloom {

using platform::JsonReader;
using platform::JsonValue;

JsonValue WobbleParameters::toJson() const {
    return JsonValue::object({{"style", style}, {"amount", amount}, {"frequency", frequency}, {"passes", passes}});
}

WobbleParameters WobbleParameters::fromJson(const JsonReader& json) {
    return {.style = json.required<WobbleStyle>("style"),
            .amount = json.required<double>("amount"),
            .frequency = json.required<double>("frequency"),
            .passes = json.required<std::int64_t>("passes")};
}

JsonValue DottedParameters::toJson() const {
    return JsonValue::object({{"spacing", spacing}, {"dotSize", dotSize}});
}

DottedParameters DottedParameters::fromJson(const JsonReader& json) {
    return {.spacing = json.required<double>("spacing"), .dotSize = json.required<double>("dotSize")};
}

JsonValue TickParameters::toJson() const {
    return JsonValue::object({{"spacing", spacing}, {"length", length}, {"side", side}});
}

TickParameters TickParameters::fromJson(const JsonReader& json) {
    return {.spacing = json.required<double>("spacing"),
            .length = json.required<double>("length"),
            .side = json.required<TickSide>("side")};
}

}  // namespace penloom
