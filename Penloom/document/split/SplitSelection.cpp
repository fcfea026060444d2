/*
 * Works out what a layer would draw without its split selection, and which parts of that whole
 * figure the selection holds. The first is done on a copy of the configuration with the selection
 * fields reset, so the body passed in stays as it is. The second walks the figure's path in step
 * with the depths of the expanded L-system commands, and gives no answer as soon as the two
 * disagree.
 */
#include "Penloom/document/split/SplitSelection.h"

#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/engines/generative/TurtleInterpreter.h"

#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"

#include <algorithm>

namespace penloom {
namespace {

/// A copy of `config` with `clear` applied when `selects` holds for it; null otherwise, also for another type.
template <typename Config>
PatternConfigPtr cleared(const PatternConfig& config, auto selects, auto clear) {
    // The cast doubles as the type test: a configuration of another type gives null here, which
    // lets the caller try one type after another.
    const auto* typed = dynamic_cast<const Config*>(&config);
    if (!typed || !selects(*typed))
        return nullptr;
    auto whole = std::make_shared<Config>(*typed);
    clear(*whole);
    return whole;
}

PatternConfigPtr wholeFigure(const PatternConfig& config) {
    // Shared by the configurations that deal their elements into classes. The count alone tells
    // whether a selection is held; residue and seed are reset with it, so that nothing of the deal
    // stays behind.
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
    // An entry is null unless its type matches and a selection is set, so the first one that is
    // set is the answer.
    for (const PatternConfigPtr& whole : candidates)
        if (whole)
            return whole;
    return nullptr;
}

}  // namespace

std::optional<LayerBody> withoutSplitSelection(const LayerBody& body) {
    // Text holds its class fields in a configuration of its own, outside the pattern
    // configurations, and is therefore handled before them.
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

std::optional<HeldSubpaths> heldOfFigure(const LayerBody& body, const platform::Path& figure) {
    const PatternBody* pattern = body.pattern();
    // A pattern without a configuration passes through the cast as null and ends in the return
    // below.
    const auto* lSystem = pattern ? dynamic_cast<const LSystemConfig*>(pattern->config.get()) : nullptr;
    if (!lSystem || !lSystem->bracketDepthRange)
        return std::nullopt;
    const std::optional<std::string> commands = lSystem->engine().expandedCommands();
    if (!commands)
        return std::nullopt;
    // The figure draws each step as one line, a subpath running on until the turtle lifts its pen; where a step
    // repeats another's strokes, only its place in that order tells which of them the share draws.
    const std::vector<std::int64_t> depths = TurtleInterpreter::stepDepths(*commands);
    const platform::ClosedRange<std::int64_t> range = *lSystem->bracketDepthRange;
    HeldSubpaths held;
    std::size_t step = 0;
    for (const platform::PathElement element : figure) {
        if (element.verb == platform::PathVerb::move) {
            // Both lists grow together, one entry per subpath, so that an index means the same
            // subpath in each. A move with no line after it stays as not held.
            held.held.push_back(false);
            held.pieces.emplace_back();
            continue;
        }
        // Guards the accesses below: a line before the first move would have no subpath to belong
        // to, and a line beyond the last depth no step. Curves and closing verbs match no step
        // either.
        if (element.verb != platform::PathVerb::line || held.held.empty() || step >= depths.size())
            return std::nullopt;
        // One line uses up one depth. For depths 0, 1, 1, 0 in a single subpath with only depth 1
        // in range, the pieces read false, true, true, false and the subpath counts as held.
        const bool keeps = range.contains(depths[step++]);
        held.pieces.back().push_back(keeps);
        held.held.back() = held.held.back() || keeps;
    }
    // Steps left over mean that the figure lacks some of the lines, so the pairing of lines and
    // depths cannot be relied on.
    if (step != depths.size())
        return std::nullopt;
    // Keeps the piece list only for subpaths held in part. An empty list means that the held flag
    // speaks for the whole subpath, be it drawn entirely or not at all.
    for (std::size_t i = 0; i < held.held.size(); ++i)
        if (!held.held[i] || std::ranges::all_of(held.pieces[i], std::identity{}))
            held.pieces[i].clear();
    return held;
}

}  // namespace penloom
