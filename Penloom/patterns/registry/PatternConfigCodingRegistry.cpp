/*
 * Answers which pattern kinds have a configuration type and serves their presets, loaded from the
 * main bundle on first use. Everything rests on the type lookup, and config picks from the cached
 * lists.
 */
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"

#include "Penloom/patterns/registry/PatternConfigCoding.h"
#include "Penloom/patterns/registry/PatternUnavailableError.h"
#include "Penloom/patterns/registry/PresetFile.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace penloom {

bool PatternConfigCodingRegistry::isAvailable(PatternKind kind) {
    return findPatternConfigType(kind) != nullptr;
}

std::vector<PatternKind> PatternConfigCodingRegistry::availableKinds() {
    std::vector<PatternKind> kinds;
    std::ranges::copy_if(platform::allCases<PatternKind>(), std::back_inserter(kinds), isAvailable);
    return kinds;
}

const std::vector<PatternConfigPtr>& PatternConfigCodingRegistry::presets(PatternKind kind) {
    struct Cache {
        std::once_flag loaded;
        std::vector<PatternConfigPtr> presets;
    };
    // One slot for each kind, indexed by its numeric value. Static storage keeps the returned
    // references valid between calls.
    static std::array<Cache, caseNames(PatternKind{}).size()> caches;

    Cache& cache = caches.at(static_cast<std::size_t>(kind));
    // Concurrent callers wait for a single load. If loading throws, the flag stays unset and the
    // next call tries again.
    std::call_once(cache.loaded, [&] {
        if (const PatternConfigType* type = findPatternConfigType(kind))
            cache.presets = loadPresets(*type, platform::Bundle::main());
    });
    return cache.presets;
}

PatternConfigPtr PatternConfigCodingRegistry::config(PatternKind kind, std::int64_t presetIndex) {
    const std::vector<PatternConfigPtr>& list = presets(kind);
    if (list.empty())
        throw PatternUnavailableError(kind);
    const bool exists = presetIndex >= 0 && presetIndex < std::ssize(list);
    // An index outside the list, such as −1, falls back to the first preset.
    return list[exists ? static_cast<std::size_t>(presetIndex) : 0];
}

bool PatternConfigCodingRegistry::isEqual(const PatternConfig& first, const PatternConfig& second) {
    // Equal configurations of an unregistered type still compare as different.
    return first.equals(second) && findPatternConfigType(first) != nullptr;
}

// Throws JsonError for an unregistered type, through encodePatternConfig.
std::string PatternConfigCodingRegistry::stableJSONData(const PatternConfig& config) {
    return platform::JsonValue::object({{"config", encodePatternConfig(config)}}).dump();
}

}  // namespace penloom
