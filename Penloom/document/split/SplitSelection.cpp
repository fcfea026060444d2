#include "Penloom/document/split/SplitSelection.h"

#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"

namespace penloom {
namespace {

/// A copy of `config` with `clear` applied when `selects` holds for it; null otherwise, also for another type.
template <typename Config>
PatternConfigPtr cleared(const PatternConfig& config, auto selects, auto clear) {
    const auto* typed = dynamic_cast<const Config*>(&config);
    if (!typed || !selects(*typed))
        return nullptr;
    auto whole = std::make_shared<Config>(*typed);
    clear(*whole);
    return whole;
}

PatternConfigPtr wholeFigure(const PatternConfig& config) {
    const auto classes = [](const auto& c) { return c.splitClassCount.has_value(); };
    const auto noClasses = [](auto& c) {
        c.splitClassCount.reset();
        c.splitResidue = 0;
        c.splitRandomSeed.reset();
    };
    const PatternConfigPtr candidates[] = {
        cleared<ContourFieldConfig>(
            config, [](const auto& c) { return c.levelIndexRange.has_value(); },
            [](auto& c) { c.levelIndexRange.reset(); }),
        cleared<CellularFieldConfig>(
            config, [](const auto& c) { return c.cellAreaRange.has_value(); },
            [](auto& c) { c.cellAreaRange.reset(); }),
        cleared<TruchetConfig>(
            config, [](const auto& c) { return c.orientationFilter.has_value(); },
            [](auto& c) { c.orientationFilter.reset(); }),
        cleared<GeometricPackingConfig>(
            config, [](const auto& c) { return c.radiusRankRange.has_value(); },
            [](auto& c) { c.radiusRankRange.reset(); }),
        cleared<LSystemConfig>(
            config, [](const auto& c) { return c.bracketDepthRange.has_value(); },
            [](auto& c) { c.bracketDepthRange.reset(); }),
        cleared<CityscapeConfig>(
            config, [](const auto& c) { return c.elementFilter != CityscapeElement::all; },
            [](auto& c) { c.elementFilter = CityscapeElement::all; }),
        cleared<DoodlesConfig>(config, classes, noClasses),
        cleared<JigsawConfig>(config, classes, noClasses),
    };
    for (const PatternConfigPtr& whole : candidates)
        if (whole)
            return whole;
    return nullptr;
}

}  // namespace

std::optional<LayerBody> withoutSplitSelection(const LayerBody& body) {
    if (const TextConfig* text = body.text()) {
        if (!text->splitClassCount)
            return std::nullopt;
        TextConfig whole = *text;
        whole.splitClassCount.reset();
        whole.splitResidue = 0;
        whole.splitRandomSeed.reset();
        return LayerBody(std::move(whole));
    }
    const PatternBody* pattern = body.pattern();
    if (!pattern || !pattern->config)
        return std::nullopt;
    if (PatternConfigPtr whole = wholeFigure(*pattern->config))
        return LayerBody(pattern->kind, std::move(whole));
    return std::nullopt;
}

}  // namespace penloom
