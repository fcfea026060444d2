#include "Penloom/inspector/model/SplitActions.h"

#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/document/split/SplitStrategy.h"
#include "platform/system/TaskPool.h"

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

namespace {

/// Whether each of `shares` draws ink worth a pen where it lies on `page`; they draw side by side.
std::vector<char> sharesWorthAPen(const std::vector<LayerAttributes>& shares, const DocumentProperties& page) {
    std::vector<char> inked(shares.size(), 0);
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, shares.size(), [&](std::size_t j) {
        const LayerAttributes& share = shares[j];
        const platform::Path drawn = computeVisiblePath(share, page.drawableRect(), page.pageRect().center());
        inked[j] = split_availability::drawsInkWorthAPen(drawn, share.stroke.width) ? 1 : 0;
    });
    return inked;
}

/// Splits `layer` into those of `classes` (dealt in turn or by `seed`) that `kept` names, all where none are named.
/// Where the layer's style draws each share along the whole figure's lines, a class whose lines another draws over
/// may get no stroke of its own; where none are named, nothing was measured of the classes (a doodle, a puzzle piece
/// or a character is dealt by the configuration, which may deal a class nothing that is drawn). In either case, with
/// `page`, each class's share is drawn there first and one that draws no ink worth a pen is left out.
bool splitIntoInkedClasses(LayerSplitter& splitter, const LayerPtr& layer, std::int64_t classes,
                           std::optional<std::uint64_t> seed, std::optional<std::vector<std::int64_t>> kept,
                           const std::optional<DocumentProperties>& page) {
    const bool measured = kept.has_value();
    if (!kept) {
        kept.emplace();
        for (std::int64_t c = 0; c < classes; ++c)
            kept->push_back(c);
    }
    if (page && (!measured || !(layer->renderStyle() == RenderStyle{})) && kept->size() >= 2) {
        const std::vector<LayerAttributes> shares =
            splitShares(layer->attributes(), *page, [&](LayerSplitter& each, const LayerPtr& source) {
                return each.splitIntoClasses(source, classes, seed, *kept);
            });
        if (shares.size() == kept->size()) {
            const std::vector<char> inked = sharesWorthAPen(shares, *page);
            std::vector<std::int64_t> drawing;
            for (std::size_t j = 0; j < shares.size(); ++j)
                if (inked[j])
                    drawing.push_back((*kept)[j]);
            kept = std::move(drawing);
        }
    }
    return kept->size() >= 2 && splitter.splitIntoClasses(layer, classes, seed, *kept);
}

}  // namespace

SplitOperation splitOperation(SplitAction action, const SplitControls& c, std::int64_t n,
                              std::optional<bool> fillDrawsInk, std::optional<DocumentProperties> page) {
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
        return [c, page](LayerSplitter& s, const LayerPtr& l) {
            // A class whose subpaths draw less ink than a pen is worth gets no layer.
            const std::int64_t classes = interleaveClasses(c);
            return splitIntoInkedClasses(
                s, l, classes, std::nullopt,
                split_availability::inkedClasses(*l, c.cachedSubpathLengthsPt, classes, std::nullopt), page);
        };
    case splitRandomly:
        return [c, n, page](LayerSplitter& s, const LayerPtr& l) {
            if (n < 2)
                return false;
            // A class that the seed deals nothing gets no layer.
            const std::int64_t classes = randomClasses(c, n);
            return splitIntoInkedClasses(
                s, l, classes, c.randomSeed,
                split_availability::randomDealtClasses(*l, n, classes, c.randomSeed, c.cachedSubpathLengthsPt), page);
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
        return [c, page](LayerSplitter& s, const LayerPtr& l) {
            const SplitOperation split = [c](LayerSplitter& each, const LayerPtr& source) {
                return each.splitByGeneration(source, c.generationThreshold, c.cachedLSystemMaxDepth);
            };
            // Where the style draws each share along the whole figure's lines, the strokes along a generation's few
            // short lines may all go with the longer lines they branch from: such a split is refused.
            if (page && !(l->renderStyle() == RenderStyle{})) {
                const std::vector<char> inked = sharesWorthAPen(splitShares(l->attributes(), *page, split), *page);
                if (inked.size() < 2 || std::ranges::find(inked, 0) != inked.end())
                    return false;
            }
            return split(s, l);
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
