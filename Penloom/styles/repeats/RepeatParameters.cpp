#include "Penloom/styles/repeats/RepeatParameters.h"

namespace penloom {

using platform::JsonReader;
using platform::JsonValue;

JsonValue NestedOutlinesParameters::toJson() const {
    auto json = JsonValue::object({{"count", count}, {"scale", scale}, {"rotation", rotation}});
    if (indexRange)
        json.set("indexRangeLower", indexRange->lower).set("indexRangeUpper", indexRange->upper);
    return json.setUnlessDefault("originX", originX, 0).setUnlessDefault("originY", originY, 0);
}

NestedOutlinesParameters NestedOutlinesParameters::fromJson(const JsonReader& json) {
    const auto lower = json.optional<std::int64_t>("indexRangeLower");
    const auto upper = json.optional<std::int64_t>("indexRangeUpper");
    const bool hasRange = lower && upper && *lower <= *upper;
    return {.count = json.required<std::int64_t>("count"),
            .scale = json.required<double>("scale"),
            .rotation = json.required<double>("rotation"),
            .indexRange = hasRange ? std::optional(CopyIndexRange{*lower, *upper}) : std::nullopt,
            .originX = json.valueOr("originX", 0.0),
            .originY = json.valueOr("originY", 0.0)};
}

JsonValue RadialRepeatParameters::toJson() const {
    return JsonValue::object(
        {{"count", count}, {"radius", radius}, {"startAngle", startAngle}, {"faceOutward", faceOutward}});
}

RadialRepeatParameters RadialRepeatParameters::fromJson(const JsonReader& json) {
    return {.count = json.required<std::int64_t>("count"),
            .radius = json.required<double>("radius"),
            .startAngle = json.required<double>("startAngle"),
            .faceOutward = json.required<bool>("faceOutward")};
}

JsonValue GridRepeatParameters::toJson() const {
    return JsonValue::object({{"columns", columns},
                              {"rows", rows},
                              {"spacingX", spacingX},
                              {"spacingY", spacingY},
                              {"brickOffset", brickOffset}});
}

GridRepeatParameters GridRepeatParameters::fromJson(const JsonReader& json) {
    return {.columns = json.required<std::int64_t>("columns"),
            .rows = json.required<std::int64_t>("rows"),
            .spacingX = json.required<double>("spacingX"),
            .spacingY = json.required<double>("spacingY"),
            .brickOffset = json.required<double>("brickOffset")};
}

JsonValue MirrorRepeatParameters::toJson() const {
    return JsonValue::object({{"axis", axis}});
}

MirrorRepeatParameters MirrorRepeatParameters::fromJson(const JsonReader& json) {
    return {.axis = json.required<MirrorAxis>("axis")};
}

}  // namespace penloom
