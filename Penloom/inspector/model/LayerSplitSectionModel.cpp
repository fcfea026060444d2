/*
 * Turns the layer and split controls held by the preview into a numeric row and buttons, and runs
 * the split behind a pressed button. The row and the buttons are worked out afresh on each call
 * from the chosen strategy and what the layer holds. perform() passes the action to splitLayer(),
 * which may first check that the shares draw ink, and then records a refusal. buttons() compares
 * that record with the present state to turn the buttons off.
 */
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
    // A layer for which no rank selection is found counts as not cut, which turns the button off.
    const auto held = split_availability::rankSelection(layer);
    return held && split_availability::rankCut(threshold, *held);
}

SplitControlRow row(SplitParameter parameter, std::string labelKey, double lo, double hi, const NumberFormat& format) {
    return {parameter, std::move(labelKey), ParameterControlModel{.range = {lo, hi}, .format = format}};
}

}  // namespace

// The layer and controls are kept in the preview alone, so the section and the preview cannot
// disagree about them.
LayerSplitSectionModel::LayerSplitSectionModel(DocumentEditor& editor, LayerPtr layer,
                                               SplitPreviewControl::SeedSource seeds)
    : preview_(editor, std::move(layer), std::move(seeds)) {}

bool LayerSplitSectionModel::showsSection(const Layer& layer) {
    return layer.body().pattern() || layer.body().text();
}

// The strategies that count something get a row only when at least two values are possible; with
// one value the button alone is enough.
std::optional<SplitControlRow> LayerSplitSectionModel::controlRow() const {
    const LayerPtr& layer = preview_.layer();
    if (!layer)
        return std::nullopt;
    const std::int64_t n = preview_.subpathCount();
    // Upper end for both interleave and random, capped at 24. It is used only where n is above 2,
    // so the range never collapses: 3 subpaths give 2 to 3, and 100 give 2 to 24.
    const double classes = static_cast<double>(std::min<std::int64_t>(n, 24));
    switch (controls().strategy) {
    case byPosition:
        // Each side draws ink worth a pen.
        if (const auto cuts = preview_.positionCuts())
            return row(SplitParameter::fraction, "Inspector.Pattern.splitPositionLabel", cuts->lower, cuts->upper,
                       kSplitPosition);
        break;
    case byOutline:
        // The index names the copy at which the second part begins, so the first copy is left out.
        // Drawn copies 0, 1 and 2 give the range 1 to 2; with two copies there is a single place
        // to split, and no row.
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
        // Each fraction is one place to cut, so k of them give the indices 1 to k.
        if (const auto k = sectionFractions(*layer, controls()).size(); k > 1)
            return row(SplitParameter::sectionSplitIndex, "Inspector.Pattern.splitSectionIndexLabel", 1, double(k),
                       kSplitWhole);
        break;
    case byLevel:
        // The threshold lies between levels: 5 levels give 1 to 4, which leaves at least one level
        // on either side. Two levels leave only the threshold 1, and no row.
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
        // The range is the same for every layer, so a threshold may part nothing;
        // strategyButtons() then turns the button off and the row stays usable.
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

// A refusal counts only while both the layer's attributes and the controls equal those recorded,
// so an outdated record does no harm and need not be cleared. It turns off all the strategy's
// buttons, not just the one pressed.
std::vector<SplitButton> LayerSplitSectionModel::buttons() const {
    std::vector<SplitButton> offered = strategyButtons();
    if (const LayerPtr& layer = preview_.layer();
        layer && refused_ && refused_->first == layer->attributes() && refused_->second == controls())
        for (SplitButton& button : offered)
            button.isEnabled = false;
    return offered;
}

// Two kinds of refusal are kept apart: an empty list means that the layer does not suit the
// strategy, while a disabled button means that another value of the controls may make the split
// possible.
std::vector<SplitButton> LayerSplitSectionModel::strategyButtons() const {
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
        // With exactly two outlines this button would do the same as the first, so it needs a
        // third.
        if (outlines > 2)
            result.push_back({.count = outlines, .splitsEverywhere = true, .action = splitAllOutlines});
        return result;
    }
    case SplitStrategy::moveFill:
        return {{.count = 2, .action = SplitAction::moveFill}};
    case interleave: {
        if (n < 2)
            return {};
        const std::int64_t classes = interleaveClasses(c);
        // Counts the classes that get ink, so that the button promises the number of layers really
        // made: 5 classes of which one stays empty give 4. Where the inked classes cannot be told,
        // the full number of classes stands in.
        const auto inked = split_availability::inkedClasses(*layer, c.cachedSubpathLengthsPt, classes, std::nullopt);
        if (const auto count = inked ? static_cast<std::int64_t>(inked->size()) : classes; count >= 2)
            return {{.count = count, .action = splitInterleaved}};
        return {};
    }
    case random:
        if (n < 2)
            return {};
        // The count comes from the classes really dealt, which can be fewer than asked for; with
        // fewer than two there is nothing to split.
        if (const auto dealt = static_cast<std::int64_t>(preview_.randomClassesDealt().size()); dealt >= 2)
            return {{.count = dealt, .action = splitRandomly}};
        return {};
    case bySection: {
        const auto k = static_cast<std::int64_t>(sectionFractions(*layer, c).size());
        if (k < 1)
            return {};
        std::vector<SplitButton> result{{.count = 2, .action = splitBySection}};
        // Cutting at k places yields k + 1 parts: 3 fractions offer a split into 2 and one into 4.
        // A single fraction yields 2 parts either way, so the second button is left out.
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
        // The button stays in place but is off while the threshold leaves everything on one side,
        // so it can come back as the slider moves.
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
    // The cast matches the %lld in kButtonKey; std::int64_t is a different type on some platforms.
    return localizedFormat(std::string(kButtonKey), static_cast<long long>(button.count));
}

bool LayerSplitSectionModel::perform(SplitAction action) {
    // A copy of the pointer, because the preview is reset during a successful split while the
    // layer is still in use.
    const LayerPtr layer = preview_.layer();
    if (!layer)
        return false;
    if (splitLayer(layer, action))
        return true;
    // Move Fill pressed before the fill's ink is known may be made once it is.
    if (action != SplitAction::moveFill || preview_.measuredFillDrawsInk())
        refused_.emplace(layer->attributes(), controls());
    return false;
}

// Builds the operation first, then refuses a split whose shares would not all draw ink, and only
// then edits the document. A refusal therefore leaves the document and the preview as they were.
bool LayerSplitSectionModel::splitLayer(const LayerPtr& layer, SplitAction action) {
    const DocumentProperties& page = preview_.editor().document()->model().page;
    const SplitOperation split =
        splitOperation(action, controls(), preview_.subpathCount(), preview_.measuredFillDrawsInk(), page);
    // A share of a part of the drawing draws what its selection leaves of that part, which may be nothing: such a
    // split is refused, and any on a cut layer, whose shares would each measure the cut on their own drawing. Along
    // the path each share holds some of the part's own ink.
    const bool alongThePath = action == SplitAction::splitByPosition || action == SplitAction::splitBySection ||
                              action == SplitAction::splitAllSections;
    if (drawsPartOfFullDrawing(layer->renderPart()) && !alongThePath) {
        if (!layer->pathRange().isWhole())
            return false;
        // The first split of the strategy was measured in the background already; another is drawn at once.
        SplitControls first = preview_.firstControls();
        // The strategy is set to the chosen one so that the comparison below asks only whether the
        // other controls still have their first values.
        first.strategy = controls().strategy;
        // The background result holds for one action with untouched controls. A second button of
        // the strategy, such as the split of all outlines, or a moved slider needs its own check.
        const bool isFirst = first == controls() && firstAction(controls().strategy) == action;
        const std::optional<bool> measured =
            isFirst ? preview_.measuredSplitDrawsInk(controls().strategy) : std::nullopt;
        // The test is whether a result exists, not whether it is true. Without one, the shares are
        // drawn here on the calling thread, which takes longer but gives a definite answer.
        if (measured ? !*measured : !eachShareDrawsInk(splitShares(layer->attributes(), page, split), page))
            return false;
    }
    LayerSplitter splitter(preview_.editor());
    const bool didSplit = split(splitter, layer);
    // The controls are reset only after a split, so that a failed one leaves them in place for
    // perform() to record.
    if (didSplit)
        preview_.reset();
    return didSplit;
}

}  // namespace penloom
