/*
 * Merges an edit made on one layer of a drawing group into the other layers' attributes. The merge
 * is three-way over the layers' JSON forms: what differs between the edited layer's before and
 * after is applied to the partner, and what does not differ stays as the partner has it. When that
 * cannot be done, the fields that make up the drawing are copied whole instead. No layer is
 * changed here; the caller gets the partners and their new values and has to store them.
 */
#include "Penloom/document/edit/DrawingGroup.h"

#include "platform/json/JsonReader.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <stdexcept>
#include <string_view>

namespace penloom {
using platform::JsonReader;
using platform::JsonValue;
namespace {

/// The keys of a layer's object that each layer of a group holds for itself.
constexpr std::array<std::string_view, 10> kOwnKeys{"id",
                                                    "name",
                                                    "isVisible",
                                                    "stroke",
                                                    "plotterSpeed",
                                                    "pathRangeLower",
                                                    "pathRangeUpper",
                                                    "renderPart",
                                                    "interleaveSelection",
                                                    "drawingGroup"};

// A missing value and one that is not an object both give an empty map.
std::map<std::string, JsonReader> membersOf(const std::optional<JsonReader>& value) {
    std::map<std::string, JsonReader> members;
    if (value && value->type() == JsonReader::Type::object)
        for (auto& [key, member] : value->members())
            members.emplace(std::move(key), member);
    return members;
}

// Two missing values are the same and a missing one differs from any present one, so adding or
// removing a member counts as a change.
bool sameTree(const std::optional<JsonReader>& a, const std::optional<JsonReader>& b) {
    if (!a || !b)
        return !a && !b;
    return a->as<JsonValue>() == b->as<JsonValue>();
}

/// `target` with the change from `before` to `after`: a member that changed within two objects is changed within the
/// target's, any other change replaces the target's value. `ownKeys` are the target's, whatever changed.
std::optional<JsonValue> carried(const std::optional<JsonReader>& before, const std::optional<JsonReader>& after,
                                 const std::optional<JsonReader>& target, std::span<const std::string_view> ownKeys) {
    const auto isObject = [](const std::optional<JsonReader>& value) {
        return value && value->type() == JsonReader::Type::object;
    };
    // The edit left this value alone, so the target keeps its own, or its lack of one, even where
    // it differs from the edited layer's.
    if (sameTree(before, after))
        return target ? std::optional(target->as<JsonValue>()) : std::nullopt;
    // There is no common object to descend into. An array is replaced as a whole here, and a value
    // missing from after is dropped from the target too.
    if (!isObject(before) || !isObject(after) || !isObject(target))
        return after ? std::optional(after->as<JsonValue>()) : std::nullopt;
    const auto was = membersOf(before);
    const auto now = membersOf(after);
    const auto own = membersOf(target);
    // The union of all three key sets: a key that only the target has must survive, and one that
    // only before and the target have must be seen to be removed. With before {a:1, b:2}, after
    // {a:1, b:3} and target {a:5, b:2} the result is {a:5, b:3}.
    std::map<std::string, bool> keys;
    for (const auto* members : {&was, &now, &own})
        for (const auto& each : *members)
            keys[each.first] = true;
    JsonValue result = JsonValue::object();
    const auto find = [](const std::map<std::string, JsonReader>& members, const std::string& key) {
        const auto found = members.find(key);
        return found == members.end() ? std::nullopt : std::optional(found->second);
    };
    for (const auto& [key, unused] : keys) {
        std::optional<JsonValue> value;
        if (std::ranges::find(ownKeys, key) != ownKeys.end()) {
            if (const auto mine = find(own, key))
                value = mine->as<JsonValue>();
        } else {
            // The own keys are not passed down, so they hold for the outermost object only; a
            // nested member that happens to be called "name" is merged like any other.
            value = carried(find(was, key), find(now, key), find(own, key), {});
        }
        if (value)
            result.set(key, std::move(*value));
    }
    return result;
}

}  // namespace

std::vector<LayerPtr> drawingPartners(const std::vector<LayerPtr>& layers, const Layer& layer) {
    std::vector<LayerPtr> partners;
    // Without this return a layer in no group would match every other such layer, because two
    // empty optionals compare equal.
    if (!layer.drawingGroup())
        return partners;
    for (const LayerPtr& each : layers)
        if (each.get() != &layer && each->drawingGroup() == layer.drawingGroup())
            partners.push_back(each);
    return partners;
}

LayerAttributes carriedEdit(const LayerAttributes& before, const LayerAttributes& after,
                            const LayerAttributes& partner) {
    const auto coded = [](const LayerAttributes& layer) {
        return layer.body.type() == LayerType::pattern || layer.body.type() == LayerType::text;
    };
    try {
        // Caught below in this function, so layers with other bodies take the same way out as a
        // merge that fails to read back.
        if (!coded(before) || !coded(after) || !coded(partner))
            throw std::invalid_argument("no coded drawing");
        const JsonValue was = before.toJson();
        const JsonValue now = after.toJson();
        const JsonValue own = partner.toJson();
        const std::optional<JsonValue> merged = carried(JsonReader(was), JsonReader(now), JsonReader(own), kOwnKeys);
        if (merged)
            return LayerAttributes::fromJson(JsonReader(*merged));
    } catch (const std::exception&) {
        // A value that does not combine with the partner's own (a configuration of another kind that keeps the old
        // kind's selection): the drawing is taken whole.
    }
    // Starting from the partner keeps its identity, name, pen and share. The six fields below are
    // replaced whole, even if the edit touched one of them, and with them goes whatever the
    // partner had different inside them.
    LayerAttributes result = partner;
    result.presetIndex = after.presetIndex;
    result.body = after.body;
    result.transform = after.transform;
    result.renderStyle = after.renderStyle;
    result.negativeMasks = after.negativeMasks;
    result.bakedShape = after.bakedShape;
    return result;
}

}  // namespace penloom
