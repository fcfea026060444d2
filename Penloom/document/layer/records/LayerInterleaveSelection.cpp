#include "Penloom/document/layer/records/LayerInterleaveSelection.h"

namespace penloom {

platform::JsonValue LayerInterleaveSelection::toJson() const {
    return platform::JsonValue::object({{"cycleLength", cycleLength}, {"residue", residue}})
        .setIfPresent("randomSeed", randomSeed);
}

LayerInterleaveSelection LayerInterleaveSelection::fromJson(const platform::JsonReader& json) {
    return {.cycleLength = json.required<std::int64_t>("cycleLength"),
            .residue = json.required<std::int64_t>("residue"),
            .randomSeed = json.optional<std::uint64_t>("randomSeed")};
}

}  // namespace penloom
