/*
 * Reads a kind's presets from its JSON file in the bundle, and falls back to a single default
 * configuration when that raises a `platform::Error`; other exceptions pass through.
 */
#include "Penloom/patterns/registry/PresetFile.h"

#include "Penloom/foundation/AppLoggingService.h"

#include <fmt/core.h>

namespace penloom {
namespace {

std::vector<PatternConfigPtr> decodePresets(const PatternConfigType& type, std::string_view text) {
    const platform::JsonValue root = platform::JsonValue::parse(text);
    const platform::JsonReader json(root);
    std::vector<PatternConfigPtr> presets;
    // One element that cannot be decoded ends the whole load, so the presets before it are dropped
    // too.
    for (const platform::JsonReader& element : json.elements())
        presets.push_back(type.decode(element));
    // An empty array gets through the loop without an error, so it is refused here.
    if (presets.empty())
        json.fail("must hold at least one preset");
    return presets;
}

}  // namespace

std::vector<PatternConfigPtr> loadPresets(const PatternConfigType& type, const platform::Bundle& bundle) {
    const std::string file = fmt::format("presets/{}.json", presetResourceName(type.kind));
    try {
        return decodePresets(type, bundle.read(file));
    } catch (const platform::Error& error) {
        AppLoggingService::shared().error(fmt::format("Cannot load {}: {}", file, error.what()),
                                          orvane::LoggingCategory::configuration());
        return {type.makeDefault()};
    }
}

}  // namespace penloom
