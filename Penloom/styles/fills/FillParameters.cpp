#include "Penloom/styles/fills/FillParameters.h"

namespace penloom {

using platform::JsonReader;
using platform::JsonValue;

JsonValue FillParameters::toJson() const {
    return JsonValue::object({{"spacing", spacing},
                              {"angle", angle},
                              {"boundaryInset", boundaryInset},
                              {"wobbleAmount", wobbleAmount},
                              {"wobbleStyle", wobbleStyle},
                              {"wobbleFrequency", wobbleFrequency}});
}

FillParameters FillParameters::fromJson(const JsonReader& json) {
    return {.spacing = json.required<double>("spacing"),
            .angle = json.required<double>("angle"),
            .boundaryInset = json.required<double>("boundaryInset"),
            .wobbleAmount = json.required<double>("wobbleAmount"),
            .wobbleStyle = json.required<WobbleStyle>("wobbleStyle"),
            .wobbleFrequency = json.required<double>("wobbleFrequency")};
}

JsonValue CrosshatchParameters::toJson() const {
    return JsonValue::object({{"angle", angle},
                              {"secondAngle", secondAngle},
                              {"spacing", spacing},
                              {"jitter", jitter},
                              {"boundaryInset", boundaryInset}});
}

CrosshatchParameters CrosshatchParameters::fromJson(const JsonReader& json) {
    return {.angle = json.required<double>("angle"),
            .secondAngle = json.required<double>("secondAngle"),
            .spacing = json.required<double>("spacing"),
            .jitter = json.required<double>("jitter"),
            .boundaryInset = json.required<double>("boundaryInset")};
}

JsonValue StippleParameters::toJson() const {
    return JsonValue::object(
        {{"density", density}, {"dotSize", dotSize}, {"distribution", distribution}, {"boundaryInset", boundaryInset}});
}

StippleParameters StippleParameters::fromJson(const JsonReader& json) {
    return {.density = json.required<std::int64_t>("density"),
            .dotSize = json.required<double>("dotSize"),
            .distribution = json.required<StippleDistribution>("distribution"),
            .boundaryInset = json.required<double>("boundaryInset")};
}

}  // namespace penloom
