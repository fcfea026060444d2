#include "Penloom/inspector/model/SplitActions.h"

#include <algorithm>

namespace penloom {

std::int64_t interleaveClasses(const SplitControls& c) {
    return std::max<std::int64_t>(nearestCount(c.interleaveCycle), 2);
}

std::int64_t randomClasses(const SplitControls& c, std::int64_t n) {
    return std::min<std::int64_t>(std::max<std::int64_t>(std::min(n, nearestCount(c.randomClassCount)), 2), 24);
}

std::int64_t spiralArms(const SplitControls& c, std::int64_t n) {
    return std::min<std::int64_t>(std::max<std::int64_t>(std::min(n, nearestCount(c.spiralArmCount)), 2), 34);
}

std::optional<platform::ClosedRange<double>> positionCuts(const Layer& layer, const SplitControls& c) {
    if (!(c.cachedDrawnLengthPt > 0))
        return platform::ClosedRange<double>{0.0001, 0.9999};
    return split_availability::positionCuts(c.cachedDrawnLengthPt, layer.stroke().width);
}

std::vector<double> sectionFractions(const Layer& layer, const SplitControls& controls) {
    if (!drawsPartOfFullDrawing(layer.renderPart()))
        return layer.sectionBoundaryFractions();
    if (!controls.cachedPart.stretch)
        return {};
    return split_availability::sectionBoundaries(layer, *controls.cachedPart.stretch);
}

SplitOperation splitOperation(SplitAction action, const SplitControls& c, std::int64_t n,
                              std::optional<bool> fillDrawsInk) {
    using enum SplitAction;
    switch (action) {
    case splitByPosition:
        return [c](LayerSplitter& s, const LayerPtr& l) {
            const auto cuts = positionCuts(*l, c);
            return cuts && cuts->contains(c.fraction) && s.splitByPosition(l, c.fraction);
        };
    case splitByOutline:
        return [c](LayerSplitter& s, const LayerPtr& l) { return s.splitByOutline(l, c.outlineSplitIndex); };
    case splitAllOutlines:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitAllOutlines(l); };
    case SplitAction::moveFill:
        // The answer measured in the background, so that a press holds up nothing; none until it is known.
        return [fillDrawsInk](LayerSplitter& s, const LayerPtr& l) {
            return fillDrawsInk && s.moveFill(l, *fillDrawsInk);
        };
    case splitInterleaved:
        return [c](LayerSplitter& s, const LayerPtr& l) {
            return s.splitIntoClasses(l, interleaveClasses(c), std::nullopt);
        };
    case splitRandomly:
        return [c, n](LayerSplitter& s, const LayerPtr& l) {
            if (n < 2)
                return false;
            // A class that the seed deals nothing gets no layer.
            const std::int64_t classes = randomClasses(c, n);
            const std::optional<std::vector<std::int64_t>> dealt =
                split_availability::randomDealtClasses(*l, n, classes, c.randomSeed);
            if (dealt && dealt->size() < 2)
                return false;
            return s.splitIntoClasses(l, classes, c.randomSeed,
                                      dealt ? std::span<const std::int64_t>(*dealt) : std::span<const std::int64_t>{});
        };
    case splitBySection:
        return [c](LayerSplitter& s, const LayerPtr& l) {
            const std::vector<double> boundaries = sectionFractions(*l, c);
            if (boundaries.empty())
                return false;
            const auto last = static_cast<std::int64_t>(boundaries.size()) - 1;
            const std::int64_t j = std::clamp<std::int64_t>(nearestCount(c.sectionSplitIndex) - 1, 0, last);
            return s.splitAllSections(l, {boundaries[static_cast<std::size_t>(j)]});
        };
    case splitAllSections:
        return [c](LayerSplitter& s, const LayerPtr& l) { return s.splitAllSections(l, sectionFractions(*l, c)); };
    case splitByLevel:
        return [c](LayerSplitter& s, const LayerPtr& l) { return s.splitByLevel(l, c.levelSplitThreshold); };
    case splitBySpiralArms:
        return [c, n](LayerSplitter& s, const LayerPtr& l) {
            return n >= 2 && s.splitIntoClasses(l, spiralArms(c, n), std::nullopt);
        };
    case splitByCellArea:
        return [c](LayerSplitter& s, const LayerPtr& l) { return s.splitByCellArea(l, c.cellAreaThreshold); };
    case splitByTileOrientation:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitByTileOrientation(l); };
    case splitByPackingSize:
        return [c](LayerSplitter& s, const LayerPtr& l) { return s.splitByPackingSize(l, c.packingSizeThreshold); };
    case splitByGeneration:
        return [c](LayerSplitter& s, const LayerPtr& l) {
            return s.splitByGeneration(l, c.generationThreshold, c.cachedLSystemMaxDepth);
        };
    case splitByCityscapeElement:
        return [c](LayerSplitter& s, const LayerPtr& l) {
            // The groups measured already, where they were.
            return c.cachedCityscapeGroups.empty() ? s.splitByCityscapeElement(l)
                                                   : s.splitByCityscapeElement(l, c.cachedCityscapeGroups);
        };
    case splitByRings:
        break;
    }
    return [](LayerSplitter& s, const LayerPtr& l) {
        const auto rings = split_availability::ringCount(*l);
        return rings && *rings >= 2 && s.splitIntoClasses(l, *rings, std::nullopt);
    };
}

std::optional<SplitAction> firstAction(SplitStrategy strategy) {
    using enum SplitAction;
    switch (strategy) {
    case SplitStrategy::none:
        return std::nullopt;
    case SplitStrategy::byPosition:
        return splitByPosition;
    case SplitStrategy::byOutline:
        return splitByOutline;
    case SplitStrategy::moveFill:
        return SplitAction::moveFill;
    case SplitStrategy::interleave:
        return splitInterleaved;
    case SplitStrategy::random:
        return splitRandomly;
    case SplitStrategy::bySection:
        return splitBySection;
    case SplitStrategy::byLevel:
        return splitByLevel;
    case SplitStrategy::bySpiralArm:
        return splitBySpiralArms;
    case SplitStrategy::byCellArea:
        return splitByCellArea;
    case SplitStrategy::byTileOrientation:
        return splitByTileOrientation;
    case SplitStrategy::byPackingSize:
        return splitByPackingSize;
    case SplitStrategy::byGeneration:
        return splitByGeneration;
    case SplitStrategy::byCityscapeElement:
        return splitByCityscapeElement;
    case SplitStrategy::byRing:
        break;
    }
    return splitByRings;
}

}  // namespace penloom
