#pragma once

#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"

#include <memory>
#include <vector>

namespace test {

/// Contour field preset 1 (the browser's first) with its design sliders at their ends: 60 levels with the most
/// detail, at the highest frequency, and adaptive.
inline std::vector<std::shared_ptr<const penloom::ContourFieldConfig>> contourFieldsAtTheSlidersEnds() {
    const auto& first = dynamic_cast<const penloom::ContourFieldConfig&>(
        *penloom::PatternConfigCodingRegistry::presets(penloom::PatternKind::contourField).front());
    std::vector<std::shared_ptr<const penloom::ContourFieldConfig>> heavy;
    const auto add = [&](int octaves, double frequency, penloom::ContourLevelDistribution distribution) {
        auto config = std::make_shared<penloom::ContourFieldConfig>(first);
        config->levelCount = 60;
        config->perlinOctaves = octaves;
        config->perlinFrequency = frequency;
        config->levelDistribution = distribution;
        heavy.push_back(std::move(config));
    };
    add(6, first.perlinFrequency, penloom::ContourLevelDistribution::linear);
    add(first.perlinOctaves, 12, penloom::ContourLevelDistribution::linear);
    add(first.perlinOctaves, first.perlinFrequency, penloom::ContourLevelDistribution::quantile);
    return heavy;
}

}  // namespace test
