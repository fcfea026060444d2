#include "Penloom/inspector/model/LayerSplitSectionModel.h"

#include "Penloom/document/split/LayerSplitter.h"
#include "Penloom/foundation/Localization.h"

#include <algorithm>

namespace penloom {
namespace {

using enum SplitStrategy;

const NumberFormat kSplitWhole{0, ""};
const NumberFormat kSplitFraction{2, ""};
const NumberFormat kSplitPosition{4, ""};

/// Whether a cell-area or packing-size split at `threshold` parts what the layer holds.
bool cutsRanks(const Layer& layer, double threshold) {
    const auto held = split_availability::rankSelection(layer);
    return held && split_availability::rankCut(threshold, *held);
}

/// The classes that the interleave and spiral-arm splits make of `n` elements; their buttons name the same.
std::int64_t interleaveClasses(const SplitControls& c) {
    return std::max<std::int64_t>(nearestCount(c.interleaveCycle), 2);
}
std::int64_t spiralArms(const SplitControls& c, std::int64_t n) {
    return std::min<std::int64_t>(std::max<std::int64_t>(std::min(n, nearestCount(c.spiralArmCount)), 2), 34);
}

SplitControlRow row(SplitParameter parameter, std::string labelKey, double lo, double hi, const NumberFormat& format) {
    return {parameter, std::move(labelKey), ParameterControlModel{.range = {lo, hi}, .format = format}};
}

}  // namespace

LayerSplitSectionModel::LayerSplitSectionModel(DocumentEditor& editor, LayerPtr layer,
                                               SplitPreviewControl::SeedSource seeds)
    : preview_(editor, std::move(layer), std::move(seeds)) {}

bool LayerSplitSectionModel::showsSection(const Layer& layer) {
    return layer.body().pattern() || layer.body().text();
}

std::optional<SplitControlRow> LayerSplitSectionModel::controlRow() const {
    const LayerPtr& layer = preview_.layer();
    if (!layer)
        return std::nullopt;
    const std::int64_t n = preview_.subpathCount();
    const double classes = static_cast<double>(std::min<std::int64_t>(n, 24));
    switch (controls().strategy) {
    case byPosition:
        // Each side draws ink worth a pen.
        if (const auto cuts = preview_.positionCuts())
            return row(SplitParameter::fraction, "Inspector.Pattern.splitPositionLabel", cuts->lower, cuts->upper,
                       kSplitPosition);
        break;
    case byOutline:
        if (const auto copies = split_availability::drawnOutlineCopies(*layer); copies.size() > 2)
            return row(SplitParameter::outlineSplitIndex, "Inspector.Pattern.splitOutlineIndexLabel",
                       double(copies.front() + 1), double(copies.back()), kSplitWhole);
        break;
    case interleave:
        if (n > 2)
            return row(SplitParameter::interleaveCycle, "Inspector.Pattern.splitInterleaveCycleLabel", 2, classes,
                       kSplitWhole);
        break;
    case random:
        if (n > 2)
            return row(SplitParameter::randomClassCount, "Inspector.Pattern.splitRandomCountLabel", 2, classes,
                       kSplitWhole);
        break;
    case bySection:
        if (const auto k = layer->sectionBoundaryFractions().size(); k > 1)
            return row(SplitParameter::sectionSplitIndex, "Inspector.Pattern.splitSectionIndexLabel", 1, double(k),
                       kSplitWhole);
        break;
    case byLevel:
        if (const auto levels = split_availability::contourLevelCount(*layer); levels && *levels > 2)
            return row(SplitParameter::levelSplitThreshold, "Inspector.Pattern.splitLevelThresholdLabel", 1,
                       double(*levels - 1), kSplitWhole);
        break;
    case bySpiralArm:
        if (n > 2)
            return row(SplitParameter::spiralArmCount, "Inspector.Pattern.splitSpiralArmCountLabel", 2,
                       double(std::min<std::int64_t>(n, 34)), kSplitWhole);
        break;
    case byCellArea:
        return row(SplitParameter::cellAreaThreshold, "Inspector.Pattern.splitCellAreaThresholdLabel", 0.05, 0.95,
                   kSplitFraction);
    case byPackingSize:
        return row(SplitParameter::packingSizeThreshold, "Inspector.Pattern.splitPackingSizeThresholdLabel", 0.05, 0.95,
                   kSplitFraction);
    case byGeneration:
        // The thresholds at which both layers draw a step.
        if (const auto cuts = split_availability::generationCuts(*layer, controls().cachedLSystemMaxDepth,
                                                                 controls().cachedLSystemDrawingDepths);
            cuts && cuts->lower < cuts->upper)
            return row(SplitParameter::generationThreshold, "Inspector.Pattern.splitGenerationThresholdLabel",
                       double(cuts->lower), double(cuts->upper), kSplitWhole);
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::vector<SplitButton> LayerSplitSectionModel::buttons() const {
    const LayerPtr& layer = preview_.layer();
    if (!layer)
        return {};
    const SplitControls& c = controls();
    const std::int64_t n = preview_.subpathCount();
    using enum SplitAction;
    switch (c.strategy) {
    case byPosition: {
        const auto cuts = preview_.positionCuts();
        return {{.count = 2, .action = splitByPosition, .isEnabled = cuts && cuts->contains(c.fraction)}};
    }
    case byOutline: {
        const auto outlines = static_cast<std::int64_t>(split_availability::drawnOutlineCopies(*layer).size());
        if (outlines < 2)
            return {};
        std::vector<SplitButton> result{{.count = 2, .action = splitByOutline}};
        if (outlines > 2)
            result.push_back({.count = outlines, .splitsEverywhere = true, .action = splitAllOutlines});
        return result;
    }
    case SplitStrategy::moveFill:
        return {{.count = 2, .action = SplitAction::moveFill}};
    case interleave:
        if (n < 2)
            return {};
        return {{.count = interleaveClasses(c), .action = splitInterleaved}};
    case random:
        if (n < 2)
            return {};
        if (const auto dealt = static_cast<std::int64_t>(preview_.randomClassesDealt().size()); dealt >= 2)
            return {{.count = dealt, .action = splitRandomly}};
        return {};
    case bySection: {
        const auto k = static_cast<std::int64_t>(layer->sectionBoundaryFractions().size());
        if (k < 1)
            return {};
        std::vector<SplitButton> result{{.count = 2, .action = splitBySection}};
        if (k >= 2)
            result.push_back({.count = k + 1, .splitsEverywhere = true, .action = splitAllSections});
        return result;
    }
    case byLevel:
        if (const auto levels = split_availability::contourLevelCount(*layer); levels && *levels >= 2)
            return {{.count = 2, .action = splitByLevel}};
        return {};
    case bySpiralArm:
        if (n < 2)
            return {};
        return {{.count = spiralArms(c, n), .action = splitBySpiralArms}};
    case byCellArea:
        return {{.count = 2, .action = splitByCellArea, .isEnabled = cutsRanks(*layer, c.cellAreaThreshold)}};
    case byTileOrientation:
        return {{.count = 2, .action = splitByTileOrientation}};
    case byPackingSize:
        return {{.count = 2, .action = splitByPackingSize, .isEnabled = cutsRanks(*layer, c.packingSizeThreshold)}};
    case byGeneration:
        if (!split_availability::hasGenerationsToSplit(*layer, c.cachedLSystemMaxDepth))
            return {};
        return {{.count = 2, .action = splitByGeneration}};
    case byCityscapeElement: {
        const auto groups = static_cast<std::int64_t>(c.cachedCityscapeGroups.size());
        if (groups < 2)
            return {};
        return {{.count = groups, .action = splitByCityscapeElement}};
    }
    case byRing:
        if (const auto rings = split_availability::ringCount(*layer); rings && *rings >= 2)
            return {{.count = *rings, .action = splitByRings}};
        return {};
    case none:
        break;
    }
    return {};
}

std::string LayerSplitSectionModel::buttonText(const SplitButton& button) {
    return localizedFormat(std::string(kButtonKey), static_cast<long long>(button.count));
}

bool LayerSplitSectionModel::perform(SplitAction action) {
    const LayerPtr layer = preview_.layer();
    if (!layer)
        return false;
    const SplitControls c = controls();
    const std::int64_t n = preview_.subpathCount();
    LayerSplitter splitter(preview_.editor());
    bool didSplit = false;
    using enum SplitAction;
    switch (action) {
    case splitByPosition:
        if (const auto cuts = preview_.positionCuts(); cuts && cuts->contains(c.fraction))
            didSplit = splitter.splitByPosition(layer, c.fraction);
        break;
    case splitByOutline:
        didSplit = splitter.splitByOutline(layer, c.outlineSplitIndex);
        break;
    case splitAllOutlines:
        didSplit = splitter.splitAllOutlines(layer);
        break;
    case SplitAction::moveFill:
        // The answer measured in the background, so that a press holds up nothing; none until it is known.
        if (const std::optional<bool> drawsInk = preview_.measuredFillDrawsInk())
            didSplit = splitter.moveFill(layer, *drawsInk);
        break;
    case splitInterleaved:
        didSplit = splitter.splitIntoClasses(layer, interleaveClasses(c), std::nullopt);
        break;
    case splitRandomly:
        if (n >= 2)
            didSplit = splitter.splitIntoClasses(layer, preview_.randomClassCount(), c.randomSeed,
                                                 preview_.randomClassesDealt());
        break;
    case splitBySection: {
        const std::vector<double> boundaries = layer->sectionBoundaryFractions();
        if (boundaries.empty())
            break;
        const auto last = static_cast<std::int64_t>(boundaries.size()) - 1;
        const std::int64_t j = std::clamp<std::int64_t>(nearestCount(c.sectionSplitIndex) - 1, 0, last);
        didSplit = splitter.splitByPosition(layer, boundaries[static_cast<std::size_t>(j)]);
        break;
    }
    case splitAllSections:
        didSplit = splitter.splitAllSections(layer, layer->sectionBoundaryFractions());
        break;
    case splitByLevel:
        didSplit = splitter.splitByLevel(layer, c.levelSplitThreshold);
        break;
    case splitBySpiralArms:
        if (n >= 2)
            didSplit = splitter.splitIntoClasses(layer, spiralArms(c, n), std::nullopt);
        break;
    case splitByCellArea:
        didSplit = splitter.splitByCellArea(layer, c.cellAreaThreshold);
        break;
    case splitByTileOrientation:
        didSplit = splitter.splitByTileOrientation(layer);
        break;
    case splitByPackingSize:
        didSplit = splitter.splitByPackingSize(layer, c.packingSizeThreshold);
        break;
    case splitByGeneration:
        didSplit = splitter.splitByGeneration(layer, c.generationThreshold, c.cachedLSystemMaxDepth);
        break;
    case splitByCityscapeElement:
        didSplit = splitter.splitByCityscapeElement(layer, c.cachedCityscapeGroups);
        break;
    case splitByRings:
        if (const auto rings = split_availability::ringCount(*layer); rings && *rings >= 2)
            didSplit = splitter.splitIntoClasses(layer, *rings, std::nullopt);
        break;
    }
    if (didSplit)
        preview_.reset();
    return didSplit;
}

}  // namespace penloom
