/*
 * Holds the values of a layer's split controls, shows the chosen split as a preview on the canvas
 * and keeps both in step with the layer. Each change of the layer is measured into the cached
 * fields of `controls_`; from these come the strategies on offer, the clamped parameters and then
 * the preview. Whether a fill or the shares of a part layer draw ink is computed by two keyed
 * memos, whose answers count only while their key still matches the layer. Previews and ink
 * measurements are made only between `appeared` and `disappeared`.
 */
#include "Penloom/inspector/model/SplitPreviewControl.h"

#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/engines/generative/TurtleInterpreter.h"
#include "Penloom/inspector/model/SplitActions.h"
#include "Penloom/patterns/generative/LSystemConfig.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace penloom {
namespace {

using enum SplitStrategy;

// Two draws fill the 64 bits, the first shifted into the upper half, as one draw of the device
// gives an `unsigned int`.
std::uint64_t systemSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

/// A rank threshold that splits what the layer holds: `value` when it does, else one that does.
double cuttingRank(const Layer& layer, double value) {
    // Without a rank selection the value passes through unchanged, as it does when no threshold is
    // found that cuts the selection.
    const auto held = split_availability::rankSelection(layer);
    return held ? split_availability::cuttingThreshold(value, *held).value_or(value) : value;
}

// A layer whose body is no pattern is of no kind, so this is false for it.
bool isKind(const Layer& layer, PatternKind kind) {
    const PatternBody* pattern = layer.body().pattern();
    return pattern && pattern->kind == kind;
}

/// The count nearest to `value`, held to lo...hi.
std::int64_t countWithin(double value, std::int64_t lo, std::int64_t hi) {
    // The lower bound is applied last and wins when the bounds cross: 5 held to 2...1 gives 2.
    // `std::clamp` would be undefined there.
    return std::max(std::min(nearestCount(value), hi), lo);
}

}  // namespace

// The cast lets both overloads share one switch; nothing is written through the reference, so a
// const object stays untouched.
double SplitControls::value(SplitParameter parameter) const {
    return const_cast<SplitControls&>(*this).value(parameter);
}

// Returns a reference into this object, through which `setParameter` both compares and writes. The
// last parameter leaves the switch by `break`, so that each path ends in a return.
double& SplitControls::value(SplitParameter parameter) {
    switch (parameter) {
    case SplitParameter::fraction:
        return fraction;
    case SplitParameter::outlineSplitIndex:
        return outlineSplitIndex;
    case SplitParameter::interleaveCycle:
        return interleaveCycle;
    case SplitParameter::randomClassCount:
        return randomClassCount;
    case SplitParameter::sectionSplitIndex:
        return sectionSplitIndex;
    case SplitParameter::levelSplitThreshold:
        return levelSplitThreshold;
    case SplitParameter::spiralArmCount:
        return spiralArmCount;
    case SplitParameter::cellAreaThreshold:
        return cellAreaThreshold;
    case SplitParameter::packingSizeThreshold:
        return packingSizeThreshold;
    case SplitParameter::generationThreshold:
        break;
    }
    return generationThreshold;
}

// Tells `setParameter` whether a changed value belongs to the split being previewed. A new
// parameter needs a case here and in `SplitControls::value`; without one it would be taken for the
// generation threshold.
SplitStrategy strategyOf(SplitParameter parameter) {
    switch (parameter) {
    case SplitParameter::fraction:
        return byPosition;
    case SplitParameter::outlineSplitIndex:
        return byOutline;
    case SplitParameter::interleaveCycle:
        return interleave;
    case SplitParameter::randomClassCount:
        return random;
    case SplitParameter::sectionSplitIndex:
        return bySection;
    case SplitParameter::levelSplitThreshold:
        return byLevel;
    case SplitParameter::spiralArmCount:
        return bySpiralArm;
    case SplitParameter::cellAreaThreshold:
        return byCellArea;
    case SplitParameter::packingSizeThreshold:
        return byPackingSize;
    case SplitParameter::generationThreshold:
        break;
    }
    return byGeneration;
}

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. The clamp comes before the cast,
// since casting a double that the integer cannot hold is undefined.
std::int64_t nearestCount(double value) {
    // Far beyond any count that a layer offers, and inside what an integer holds.
    constexpr double kLimit = 1e15;
    // NaN and the infinities count as 0, which callers then lift to their own lower bound.
    if (!std::isfinite(value))
        return 0;
    return static_cast<std::int64_t>(std::round(std::clamp(value, -kLimit, kLimit)));
}

// The editor is held by reference and must outlive this object. An empty `seeds` is replaced by
// the system's random device. Nothing is measured here: the cached counts are filled by `appeared`
// or by `showLayer`.
SplitPreviewControl::SplitPreviewControl(DocumentEditor& editor, LayerPtr layer, SeedSource seeds)
    : editor_(editor), layer_(std::move(layer)), seeds_(seeds ? std::move(seeds) : SeedSource(systemSeed)),
      fillInkConnection_(fillInk_.changed.connect([this](MemoChange change) {
          // The memo reports other changes too; only a new output can alter what is offered.
          if (change == MemoChange::output)
              fillInkArrived();
      })),
      partSplitsConnection_(partSplits_.changed.connect([this](MemoChange change) {
          if (change == MemoChange::output)
              partSplitsArrived();
      })) {
    // Seed and kind are set before any notification is handled: `layerChanged` compares the
    // layer's kind with `shownKind_` to notice a change of pattern.
    controls_.randomSeed = seeds_();
    shownKind_ = kind();
    startRankThresholds();
}

void SplitPreviewControl::startRankThresholds() {
    // Where the layer holds a share of a split already, a threshold that splits it again.
    const double start = layer_ ? cuttingRank(*layer_, 0.5) : 0.5;
    controls_.cellAreaThreshold = start;
    controls_.packingSizeThreshold = start;
    // The levels split in the middle, as the offer measures them.
    controls_.levelSplitThreshold = firstLevelThreshold();
}

// Half the levels, rounded down: 7 levels start at 3, and 2 levels at 1. With fewer than two, or
// none known, the threshold rests at 1.
double SplitPreviewControl::firstLevelThreshold() const {
    const auto levels = layer_ ? split_availability::contourLevelCount(*layer_) : std::nullopt;
    return levels && *levels >= 2 ? double(std::max<std::int64_t>(*levels / 2, 1)) : 1;
}

void SplitPreviewControl::showLayer(LayerPtr layer) {
    // Showing the same layer again keeps the values that are set.
    if (layer == layer_)
        return;
    // The preview belongs to the layer, so it is taken off the old one while `layer_` still points
    // to it.
    if (layer_)
        editor_.setPreviewSplit(layer_, std::nullopt);
    layer_ = std::move(layer);
    isBodyMeasurePending_ = false;
    // The groups are emptied with `controls_` below. A key left standing could match the new layer
    // and make `measureCityscapeGroups` skip the measuring, leaving them empty.
    cityscapeKey_.reset();
    controls_ = SplitControls{.randomSeed = seeds_()};
    shownKind_ = kind();
    startRankThresholds();
    // Comes after the kind and the thresholds are set, since measuring the depths replaces the
    // generation threshold and measuring the fill may clamp all values and tell listeners of a new
    // offer.
    refreshCachedCounts();
}

// Choosing the random split deals anew each time it is chosen. The seed is settled before the
// preview is set, so that the preview shows the deal that the split would make.
void SplitPreviewControl::setStrategy(SplitStrategy strategy) {
    if (strategy == controls_.strategy)
        return;
    controls_.strategy = strategy;
    if (strategy == random) {
        controls_.randomSeed = seeds_();
        holdRandomSeed();
    }
    updatePreview(strategy);
}

void SplitPreviewControl::setParameter(SplitParameter parameter, double value) {
    // Only a threshold that leaves both layers a step to draw is held.
    if (parameter == SplitParameter::generationThreshold)
        value = cuttingGeneration(value);
    // The comparison follows the adjustment above: two slider positions that lead to the same
    // generation cut change nothing the second time.
    double& held = controls_.value(parameter);
    if (held == value)
        return;
    held = value;
    // Another number of classes may leave one of them empty under the present seed.
    if (parameter == SplitParameter::randomClassCount)
        holdRandomSeed();
    // A value of another strategy is stored without touching the preview.
    if (strategyOf(parameter) == controls_.strategy)
        updatePreview(controls_.strategy);
}

// The flag comes first, because `measureFillInk` does nothing while the section is hidden. What
// changed in the meantime is measured here.
void SplitPreviewControl::appeared() {
    isShown_ = true;
    refreshCachedCounts();
}

// Stops the running measurements and takes the preview off the canvas, but keeps the controls, so
// the values are still there at the next `appeared`.
void SplitPreviewControl::disappeared() {
    isShown_ = false;
    fillInk_.cancel();
    partSplits_.cancel();
    if (layer_)
        editor_.setPreviewSplit(layer_, std::nullopt);
}

// Measures only what the change can affect. The fill comes last in each case, because its
// measuring also reads the counts, depths and groups cached before it.
void SplitPreviewControl::layerChanged(LayerChange change) {
    if (!layer_)
        return;
    switch (change) {
    case LayerChange::renderStyle:
        // The style helps decide which strategies are offered and how many outline copies are
        // drawn, so the values are held to the new limits first.
        clampParameters(controls_.cachedSubpathCount);
        measureFillInk();
        break;
    // Where a cityscape's groups lie and how wide its pen draws decide which of them draw.
    case LayerChange::stroke:
    case LayerChange::transform:
        // The drawn length includes the scale of the transform, so a resized layer gets new split
        // positions even though its path is the same.
        measureDrawnLength();
        if (measureCityscapeGroups())
            clampParameters(controls_.cachedSubpathCount);
        measureFillInk();
        break;
    // What the fill draws depends on these too; a layer that is still drawing is measured once it is done.
    case LayerChange::negativeMasks:
    case LayerChange::pathRange:
    case LayerChange::renderPart:
    case LayerChange::bakedShape:
    case LayerChange::interleaveSelection:
        measureFillInk();
        break;
    case LayerChange::isWorking:
        // Only the end of the work matters: while it runs, the path at hand may be an outdated
        // one.
        if (!layer_->isWorking()) {
            measureDrawnLength();
            const std::int64_t n = measuredSubpaths();
            // The exchange stands on the left so that the flag is cleared whichever way the test
            // goes. It forces a new measurement when a new body happens to have as many subpaths
            // as the old one.
            if (std::exchange(isBodyMeasurePending_, false) || n != controls_.cachedSubpathCount) {
                controls_.cachedSubpathCount = n;
                measureLSystemDepths();
                measureCityscapeGroups();
                clampParameters(n);
            }
            measureFillInk();
        }
        break;
    case LayerChange::body: {
        // Another kind of pattern drops the chosen split. Bodies that are no pattern all have an
        // empty kind, so a change between two of them passes this test and is left to the clamp.
        if (const auto now = kind(); now != shownKind_) {
            shownKind_ = now;
            controls_.strategy = none;
            editor_.setPreviewSplit(layer_, std::nullopt);
        }
        // Asking for the path starts the new body's. While that computes, the path at hand is the one that it
        // replaces: the counts, the clamp and the fill wait for the delivery, which ends the work.
        const std::optional<SharedPath> path = layer_->deliveredEnginePath(drawableRect());
        if (layer_->isWorking()) {
            isBodyMeasurePending_ = true;
            break;
        }
        isBodyMeasurePending_ = false;
        // No delivered path counts as no subpaths, and the clamp then works with 0.
        const auto n = static_cast<std::int64_t>(path ? (*path)->subpathCount() : 0);
        controls_.cachedSubpathCount = n;
        measureDrawnLength();
        measureLSystemDepths();
        measureCityscapeGroups();
        clampParameters(n);
        measureFillInk();
        break;
    }
    default:
        break;
    }
}

std::vector<SplitStrategy> SplitPreviewControl::availableStrategies() const {
    return availableStrategies(controls_.cachedSubpathCount);
}

// Takes the count as an argument so that `clampParameters` can test a given count; everything else
// comes from the cached measurements. Without a layer the list is not empty but holds `none`.
std::vector<SplitStrategy> SplitPreviewControl::availableStrategies(std::int64_t subpathCount) const {
    if (!layer_)
        return {none};
    return split_availability::strategies(*layer_, subpathCount, controls_.cachedLSystemMaxDepth,
                                          controls_.cachedFillDrawsInk, &controls_.cachedLSystemDrawingDepths,
                                          &controls_.cachedCityscapeGroups, &controls_.cachedPart);
}

std::int64_t SplitPreviewControl::subpathCount() const {
    return layer_ ? split_availability::subpathCount(*layer_, controls_.cachedSubpathCount) : 0;
}

// Turns the current values into the split to preview without changing them. Each value is rounded
// and bounded again here, since a control may hold a fraction or a number that the layer has
// outgrown. An empty result means no preview.
std::optional<LayerSplitPreview> SplitPreviewControl::previewFor(SplitStrategy strategy) const {
    if (!layer_)
        return std::nullopt;
    const Layer& layer = *layer_;
    const SplitControls& c = controls_;
    const std::int64_t s = subpathCount();
    switch (strategy) {
    case none:
    case byCityscapeElement:
        return std::nullopt;
    case byPosition:
        // On a part of a styled drawing the slider runs along the stretch that the part draws, so
        // its fraction is converted to one of the layer's path range. Until the stretch is
        // measured, the fraction is used as it is.
        if (drawsPartOfStyledDrawing(layer.attributes()))
            return split::ByPosition{c.cachedPart.stretch
                                         ? split_availability::rangeFraction(layer, *c.cachedPart.stretch, c.fraction)
                                         : c.fraction};
        return split::ByPosition{c.fraction};
    case byOutline:
        // The index starts one past the first drawn copy: with copies 2, 3 and 4 it is held to
        // 3...4.
        if (const auto copies = split_availability::drawnOutlineCopies(layer); copies.size() >= 2)
            return split::ByOutline{countWithin(c.outlineSplitIndex, copies.front() + 1, copies.back())};
        return std::nullopt;
    case moveFill:
        return split::Decoration{};
    case interleave:
        return split::Interleave{std::max<std::int64_t>(nearestCount(c.interleaveCycle), 2)};
    case random:
        if (s < 2)
            return std::nullopt;
        // Bounded by the subpaths first and by 24 after that, as `randomClasses` does: 40 classes
        // asked of 30 subpaths give 30, then 24.
        return split::Interleave{std::min<std::int64_t>(countWithin(c.randomClassCount, 2, s), 24), c.randomSeed};
    case bySection: {
        const std::vector<double> boundaries = sectionFractions(layer, c);
        if (boundaries.empty())
            return std::nullopt;
        const auto last = static_cast<std::int64_t>(boundaries.size()) - 1;
        // The control counts sections from 1 and the list from 0, so with three boundaries a value
        // of 2 picks the middle one and 9 the last.
        return split::ByPosition{boundaries[static_cast<std::size_t>(countWithin(c.sectionSplitIndex - 1, 0, last))]};
    }
    case byLevel:
        // With 5 levels the threshold lies in 1...4.
        if (const auto levels = split_availability::contourLevelCount(layer); levels && *levels >= 2)
            return split::ByContourLevel{countWithin(c.levelSplitThreshold, 1, *levels - 1)};
        return std::nullopt;
    case bySpiralArm:
        if (s < 2)
            return std::nullopt;
        return split::Interleave{std::min<std::int64_t>(countWithin(c.spiralArmCount, 2, s), 34)};
    case byCellArea:
        if (!isKind(layer, PatternKind::cellularField))
            return std::nullopt;
        return split::ByCellArea{std::clamp(c.cellAreaThreshold, 0.05, 0.95)};
    case byTileOrientation:
        if (!isKind(layer, PatternKind::truchet))
            return std::nullopt;
        return split::ByTileOrientation{1};
    case byPackingSize:
        if (!isKind(layer, PatternKind::geometricPacking))
            return std::nullopt;
        return split::ByPackingSize{std::clamp(c.packingSizeThreshold, 0.05, 0.95)};
    case byGeneration:
        if (!split_availability::hasGenerationsToSplit(layer, c.cachedLSystemMaxDepth))
            return std::nullopt;
        // With a greatest depth of 4 the threshold lies in 1...3. The check above ensures that
        // there is something to split.
        return split::ByGeneration{countWithin(c.generationThreshold, 1, c.cachedLSystemMaxDepth - 1)};
    case byRing:
        if (const auto rings = split_availability::ringCount(layer); rings && *rings >= 2)
            return split::Interleave{*rings};
        return std::nullopt;
    }
    return std::nullopt;
}

// The classes that the present seed gives something to. None means that this cannot be told, which
// is different from an empty list.
std::optional<std::vector<std::int64_t>> SplitPreviewControl::dealtClassesOfRandomSplit() const {
    if (!layer_)
        return std::nullopt;
    return split_availability::randomDealtClasses(*layer_, subpathCount(), randomClassCount(), controls_.randomSeed,
                                                  controls_.cachedSubpathLengthsPt);
}

std::int64_t SplitPreviewControl::randomClassCount() const {
    return randomClasses(controls_, subpathCount());
}

// Where the deal cannot be told, each class is taken to receive something, and the list is 0, 1
// and so on up to the class count less one.
std::vector<std::int64_t> SplitPreviewControl::randomClassesDealt() const {
    if (std::optional<std::vector<std::int64_t>> dealt = dealtClassesOfRandomSplit())
        return std::move(*dealt);
    std::vector<std::int64_t> all;
    for (std::int64_t c = 0; c < randomClassCount(); ++c)
        all.push_back(c);
    return all;
}

// Looks for a seed that reaches each class. The present seed is tested before a new one is drawn,
// so a deal that already works is kept however often this is called. If no draw succeeds, the last
// seed stays.
void SplitPreviewControl::holdRandomSeed() {
    if (!dealtClassesOfRandomSplit())
        return;
    // A few elements dealt into many classes rarely reach each: past these draws, each of which deals the elements
    // once, the classes left without go.
    constexpr std::int64_t kDealtElements = 100'000;
    // 100 subpaths allow 1000 draws, 10 are held to 4096, and 5000 would allow 20 but get 64. The
    // divisor is at least 1, so no subpaths do not divide by zero.
    const std::int64_t draws =
        std::clamp<std::int64_t>(kDealtElements / std::max<std::int64_t>(subpathCount(), 1), 64, 4096);
    const auto classes = static_cast<std::size_t>(randomClassCount());
    for (std::int64_t draw = 0; draw < draws && randomClassesDealt().size() < classes; ++draw)
        controls_.randomSeed = seeds_();
}

// While the section is hidden nothing is put on the canvas. A strategy without a preview passes an
// empty one, which removes the last.
void SplitPreviewControl::updatePreview(SplitStrategy strategy) {
    if (layer_ && isShown_)
        editor_.setPreviewSplit(layer_, previewFor(strategy));
}

// Brings the values back within what the layer offers now. Call it after the cached measurements
// are updated, for it reads them, and before listeners are told of a new offer.
void SplitPreviewControl::clampParameters(std::int64_t n) {
    if (!layer_)
        return;
    SplitControls& c = controls_;
    // A strategy that is no longer offered is dropped along with its preview, and the other values
    // are left as they are.
    if (const auto offered = availableStrategies(n); std::ranges::find(offered, c.strategy) == offered.end()) {
        c.strategy = none;
        editor_.setPreviewSplit(layer_, std::nullopt);
        return;
    }
    const Layer& layer = *layer_;
    if (layer.renderStyle().repeats.parameters<NestedOutlinesParameters>()) {
        const std::vector<std::int64_t> copies = split_availability::drawnOutlineCopies(layer);
        c.outlineSplitIndex = copies.size() >= 2
                                  ? std::clamp(c.outlineSplitIndex, double(copies.front() + 1), double(copies.back()))
                                  : std::min(c.outlineSplitIndex, 1.0);
    }
    if (n >= 2) {
        // 30 subpaths allow 24 classes, 5 allow 5. As `n` is at least 2 here, the upper bound
        // never falls below the lower one of 2.
        const auto m = static_cast<double>(std::min<std::int64_t>(n, 24));
        c.interleaveCycle = std::min(c.interleaveCycle, m);
        c.randomClassCount = std::min(std::max(c.randomClassCount, 2.0), m);
        holdRandomSeed();
    }
    const auto k = static_cast<double>(sectionFractions(layer, c).size());
    // Sections count from 1, and 1 also stands where there are none.
    c.sectionSplitIndex = k > 0 ? std::min(std::max(c.sectionSplitIndex, 1.0), k) : 1;
    const auto levels = split_availability::contourLevelCount(layer);
    c.levelSplitThreshold =
        levels && *levels >= 2 ? std::min(std::max(c.levelSplitThreshold, 1.0), double(*levels - 1)) : 1;
    // Thresholds and counts of another kind of pattern return to their starting values, so nothing
    // carries over from an earlier body.
    c.spiralArmCount = isKind(layer, PatternKind::phyllotaxis) && n >= 2
                           ? std::min(std::max(c.spiralArmCount, 2.0), double(std::min<std::int64_t>(n, 34)))
                           : 8;
    c.cellAreaThreshold = isKind(layer, PatternKind::cellularField)
                              ? cuttingRank(layer, std::min(std::max(c.cellAreaThreshold, 0.05), 0.95))
                              : 0.5;
    c.packingSizeThreshold = isKind(layer, PatternKind::geometricPacking)
                                 ? cuttingRank(layer, std::min(std::max(c.packingSizeThreshold, 0.05), 0.95))
                                 : 0.5;
    const std::int64_t depth = c.cachedLSystemMaxDepth;
    c.generationThreshold = isKind(layer, PatternKind::lSystem) && depth >= 2
                                ? cuttingGeneration(std::min(std::max(c.generationThreshold, 1.0), double(depth - 1)))
                                : 1;
    // Comes last, so that the preview is built from the values just clamped.
    updatePreview(c.strategy);
}

void SplitPreviewControl::measureDrawnLength() {
    if (!layer_)
        return;
    // The figure's strokes as the layer places them, which asks for no work: what styles it draws more ink, so that a
    // position that leaves a side enough of them leaves it enough ink.
    const platform::Rect rect = drawableRect();
    const std::optional<SharedPath> engine = layer_->deliveredEnginePath(rect);
    // The root of the determinant is the mean scale of a length: 3 by 3 gives 3, and 2 by 8 gives
    // 4. The absolute value lets a mirrored layer, whose determinant is negative, be measured as
    // well.
    const double scale = std::sqrt(std::abs(layer_->transform().matrix(rect).determinant()));
    const bool isDrawn = engine && !layer_->isWorking();
    // A length of 0 stands for not known: the split positions then span nearly the whole path
    // instead of being narrowed.
    controls_.cachedDrawnLengthPt = isDrawn ? split_availability::drawnLength(**engine) * scale : 0;
    controls_.cachedSubpathLengthsPt =
        isDrawn ? split_availability::subpathLengths(**engine, scale) : std::vector<double>{};
}

std::optional<platform::ClosedRange<double>> SplitPreviewControl::positionCuts() const {
    if (!layer_)
        return platform::ClosedRange<double>{0.0001, 0.9999};
    return penloom::positionCuts(*layer_, controls_);
}

// The fill must come last. It also starts the measuring of the part's splits, which is built from
// the counts, depths and groups stored by the calls before it.
void SplitPreviewControl::refreshCachedCounts() {
    measureDrawnLength();
    controls_.cachedSubpathCount = measuredSubpaths();
    measureLSystemDepths();
    measureCityscapeGroups();
    measureFillInk();
}

// Returns whether the groups changed, so that the caller clamps only when needed.
bool SplitPreviewControl::measureCityscapeGroups() {
    std::vector<CityscapeElement> groups;
    // With fewer than two elements there is nothing to separate: the groups become empty and the
    // key goes, so that a later cityscape is measured afresh.
    if (!layer_ || split_availability::cityscapeElements(*layer_).size() < 2) {
        cityscapeKey_.reset();
    } else {
        const DocumentProperties& page = editor_.document()->model().page;
        auto key = std::pair(layer_->attributes(), page.drawableRect());
        // Drawing the elements is skipped while the layer and the page area are those measured
        // last.
        if (cityscapeKey_ == key)
            return false;
        groups = split_availability::drawnCityscapeElements(layer_->attributes(), page.drawableRect(),
                                                            page.pageRect().center());
        cityscapeKey_ = std::move(key);
    }
    // The exchange hands back the old groups, while the right side is a reference that is read
    // once the new ones are in place, so this compares old with new.
    return std::exchange(controls_.cachedCityscapeGroups, std::move(groups)) != controls_.cachedCityscapeGroups;
}

void SplitPreviewControl::measureLSystemDepths() {
    const std::optional<std::string> commands = lSystemCommands();
    const std::int64_t depth = commands ? TurtleInterpreter::maxBracketDepth(*commands) : 0;
    std::vector<std::int64_t> drawing =
        commands ? TurtleInterpreter::drawingDepths(*commands) : std::vector<std::int64_t>{};
    // Without a change the generation threshold is left alone, which keeps the user's choice when
    // a body change leaves the depths as they were.
    if (depth == controls_.cachedLSystemMaxDepth && drawing == controls_.cachedLSystemDrawingDepths)
        return;
    controls_.cachedLSystemMaxDepth = depth;
    controls_.cachedLSystemDrawingDepths = std::move(drawing);
    // Starts at half the depth, rounded down: 5 gives 2. The new depths are stored first, because
    // `cuttingGeneration` reads them from `controls_`.
    controls_.generationThreshold = cuttingGeneration(depth >= 2 ? double(std::max<std::int64_t>(depth / 2, 1)) : 1);
}

// Where no generation cuts the layer, the preferred value is returned, so callers get a usable
// number in any case.
double SplitPreviewControl::cuttingGeneration(double preferred) const {
    if (!layer_)
        return preferred;
    const auto cut = split_availability::generationCut(*layer_, controls_.cachedLSystemMaxDepth,
                                                       controls_.cachedLSystemDrawingDepths, preferred);
    return cut ? static_cast<double>(*cut) : preferred;
}

// Everything that the answer about the fill depends on. Comparing it with the key of a delivered
// answer shows whether that answer is still current. There is none while the layer works, since
// the path at hand may belong to an earlier state.
std::optional<SplitPreviewControl::FillInkKey> SplitPreviewControl::fillInkKey() const {
    if (!layer_)
        return std::nullopt;
    const DocumentProperties& page = editor_.document()->model().page;
    const std::optional<SharedPath> delivered = layer_->deliveredEnginePath(page.drawableRect());
    if (!delivered || layer_->isWorking())
        return std::nullopt;
    return FillInkKey{layer_->attributes(), *delivered, page.drawableRect(), page.pageRect().center()};
}

void SplitPreviewControl::measureFillInk() {
    if (!layer_ || !isShown_)
        return;
    // Runs ahead of the returns below, as a part layer leaves at the next test but still needs its
    // splits measured.
    measurePartSplits();
    // No fill, or a layer that draws only a part, has a known answer, and a running measurement is
    // stopped so that it cannot overwrite it.
    if (layer_->renderStyle().fill.kind() == FillKind::none || layer_->renderPart() != LayerRenderPart::full) {
        fillInk_.cancel();
        controls_.cachedFillDrawsInk = false;
        return;
    }
    const std::optional<FillInkKey> key = fillInkKey();
    if (!key)
        return;
    // The same key as last time takes the delivered answer instead of computing it again.
    if (fillInk_.deliveredKey() == key) {
        fillInk_.cancel();
        controls_.cachedFillDrawsInk = *fillInk_.output();
        return;
    }
    // The layer has drawn its fill for the canvas already: what it drew answers at once.
    if (const std::optional<bool> drawn =
            split_availability::fillDrawsInkAsDrawn(*layer_, key->drawableRect, key->pageCenter)) {
        fillInk_.cancel();
        // Values are clamped and listeners told only when the answer differs, so repeated
        // measuring causes no further updates.
        if (*drawn != controls_.cachedFillDrawsInk) {
            controls_.cachedFillDrawsInk = *drawn;
            clampParameters(controls_.cachedSubpathCount);
            offerChanged.emit();
        }
        return;
    }
    // The function captures nothing and reads only its key, so it does not touch the layer or the
    // controls while it runs.
    fillInk_.request(*key, [](const FillInkKey& wanted, const platform::CancellationToken& cancellation) {
        return split_availability::fillDrawsInk(wanted.layer, *wanted.enginePath, wanted.drawableRect,
                                                wanted.pageCenter, cancellation);
    });
}

// Answers from what is known and starts no work. None means not yet known, which differs from
// false, the fill drawing no ink.
std::optional<bool> SplitPreviewControl::measuredFillDrawsInk() const {
    if (!layer_)
        return std::nullopt;
    if (layer_->renderStyle().fill.kind() == FillKind::none || layer_->renderPart() != LayerRenderPart::full)
        return false;
    const std::optional<FillInkKey> key = fillInkKey();
    if (key && fillInk_.deliveredKey() == key)
        return *fillInk_.output();
    if (key)
        return split_availability::fillDrawsInkAsDrawn(*layer_, key->drawableRect, key->pageCenter);
    return std::nullopt;
}

void SplitPreviewControl::fillInkArrived() {
    // An answer for an earlier state of the layer is dropped. The test for a delivered key cannot
    // be left out: two empty keys compare equal, and the output would then be read without there
    // being one.
    if (!isShown_ || !fillInk_.deliveredKey() || fillInkKey() != fillInk_.deliveredKey())
        return;
    const bool drawsInk = *fillInk_.output();
    if (drawsInk == controls_.cachedFillDrawsInk)
        return;
    controls_.cachedFillDrawsInk = drawsInk;
    clampParameters(controls_.cachedSubpathCount);
    offerChanged.emit();
}

// None for a layer without a pattern or with another kind of configuration.
std::optional<std::string> SplitPreviewControl::lSystemCommands() const {
    const PatternBody* pattern = layer_ ? layer_->body().pattern() : nullptr;
    const auto* lSystem = pattern ? dynamic_cast<const LSystemConfig*>(pattern->config.get()) : nullptr;
    return lSystem ? lSystem->engine().expandedCommands() : std::nullopt;
}

std::int64_t SplitPreviewControl::lSystemMaxDepth() const {
    const std::optional<std::string> commands = lSystemCommands();
    return commands ? TurtleInterpreter::maxBracketDepth(*commands) : 0;
}

// The starting values for the layer as measured now. The copy keeps the caches and the seed, and
// everything that a control sets is overwritten.
SplitControls SplitPreviewControl::firstControls() const {
    SplitControls c = controls_;
    c.strategy = none;
    c.fraction = 0.5;
    const std::vector<std::int64_t> copies =
        layer_ ? split_availability::drawnOutlineCopies(*layer_) : std::vector<std::int64_t>{};
    const auto outlines = static_cast<std::int64_t>(copies.size());
    // Copies 1, 2, 3 and 4 give 1 + 2 = 3. With fewer than two there is nothing to divide and the
    // index is 1.
    c.outlineSplitIndex = outlines >= 2 ? double(copies.front() + std::max<std::int64_t>(outlines / 2, 1)) : 1;
    c.interleaveCycle = 2;
    c.randomClassCount = 2;
    const auto k = layer_ ? static_cast<std::int64_t>(sectionFractions(*layer_, c).size()) : 0;
    // The middle boundary, the lower one of an even number: 5 give 3, and 4 give 2.
    c.sectionSplitIndex = k >= 1 ? double(std::max<std::int64_t>((k + 1) / 2, 1)) : 1;
    c.levelSplitThreshold = firstLevelThreshold();
    c.spiralArmCount = 8;
    const double rank = layer_ ? cuttingRank(*layer_, 0.5) : 0.5;
    c.cellAreaThreshold = rank;
    c.packingSizeThreshold = rank;
    const std::int64_t depth = c.cachedLSystemMaxDepth;
    c.generationThreshold = cuttingGeneration(depth >= 2 ? double(std::max<std::int64_t>(depth / 2, 1)) : 1);
    return c;
}

void SplitPreviewControl::reset() {
    controls_ = firstControls();
    // The new seed is drawn after the assignment, which brought the old one along, and is then
    // checked against the class count of 2 just set.
    controls_.randomSeed = seeds_();
    holdRandomSeed();
    if (layer_)
        editor_.setPreviewSplit(layer_, std::nullopt);
}

// Describes what must be drawn to judge each split of a part layer. Each call carries out the
// splits to obtain their shares, so it costs far more than comparing two stored keys. The shares
// come from the starting values, so moving a slider does not make the key differ.
std::optional<SplitPreviewControl::PartSplitsKey> SplitPreviewControl::partSplitsKey() const {
    if (!layer_ || !drawsPartOfStyledDrawing(layer_->attributes()) || layer_->isWorking() ||
        !layer_->deliveredEnginePath(drawableRect()))
        return std::nullopt;
    const SplitControls first = firstControls();
    const std::int64_t n = subpathCount();
    PartSplitsKey key{.page = editor_.document()->model().page};
    // A cut layer offers the splits along its path alone.
    if (!layer_->pathRange().isWhole())
        return key;
    // The part's own measurements are not passed, since the list of inked splits is the result of
    // this key and must not decide what goes into it.
    for (const SplitStrategy strategy :
         split_availability::strategies(*layer_, controls_.cachedSubpathCount, first.cachedLSystemMaxDepth, false,
                                        &first.cachedLSystemDrawingDepths, &first.cachedCityscapeGroups)) {
        // Along the path the stretch decides; a part layer has no fill to move.
        if (strategy == none || strategy == byPosition || strategy == bySection || strategy == moveFill)
            continue;
        const std::optional<SplitAction> action = firstAction(strategy);
        if (!action)
            continue;
        // The operation is given no page, so a class split does not drop classes without ink by
        // itself. The shares stay complete and are judged later.
        std::vector<LayerAttributes> shares =
            splitShares(layer_->attributes(), key.page, splitOperation(*action, first, n));
        // What a share draws does not depend on its new identity.
        for (LayerAttributes& share : shares)
            share.id = {};
        key.shares.emplace_back(strategy, std::move(shares));
    }
    return key;
}

void SplitPreviewControl::measurePartSplits() {
    // A layer that is no such part forgets its stretch and its splits, so that they cannot limit
    // the offer.
    if (!layer_ || !drawsPartOfStyledDrawing(layer_->attributes())) {
        partSplits_.cancel();
        controls_.cachedPart = {};
        return;
    }
    const DocumentProperties& page = editor_.document()->model().page;
    // The stretch is taken before the key is built, because it can be known earlier and the
    // position and section controls depend on it alone.
    if (!layer_->isWorking())
        if (const auto stretch = layer_->deliveredPartStretch(page.drawableRect(), page.pageRect().center());
            stretch && stretch != controls_.cachedPart.stretch) {
            // Where the part's strokes lie decides the sections on offer.
            controls_.cachedPart.stretch = *stretch;
            clampParameters(controls_.cachedSubpathCount);
            offerChanged.emit();
        }
    const std::optional<PartSplitsKey> key = partSplitsKey();
    if (!key)
        return;
    // As with the fill, an unchanged key reuses the delivered list.
    if (partSplits_.deliveredKey() == key) {
        partSplits_.cancel();
        controls_.cachedPart.inkedSplits = *partSplits_.output();
        return;
    }
    partSplits_.request(*key, [](const PartSplitsKey& wanted, const platform::CancellationToken& cancellation) {
        std::vector<SplitStrategy> inked;
        // One share without ink is enough to leave a strategy out.
        for (const auto& [strategy, shares] : wanted.shares)
            if (eachShareDrawsInk(shares, wanted.page, cancellation))
                inked.push_back(strategy);
        return inked;
    });
}

// None until the present state is measured. Splits by position, by section and of the fill are not
// among those measured, so for them this gives false once an answer is there.
std::optional<bool> SplitPreviewControl::measuredSplitDrawsInk(SplitStrategy strategy) const {
    if (!partSplits_.deliveredKey() || partSplitsKey() != partSplits_.deliveredKey())
        return std::nullopt;
    return std::ranges::find(*partSplits_.output(), strategy) != partSplits_.output()->end();
}

// Follows the same order as `fillInkArrived`: drop an outdated answer, ignore an unchanged one,
// then store, clamp and tell the listeners, who thus find values that already fit.
void SplitPreviewControl::partSplitsArrived() {
    if (!isShown_ || !partSplits_.deliveredKey() || partSplitsKey() != partSplits_.deliveredKey())
        return;
    const std::vector<SplitStrategy>& inked = *partSplits_.output();
    if (inked == controls_.cachedPart.inkedSplits)
        return;
    controls_.cachedPart.inkedSplits = inked;
    clampParameters(controls_.cachedSubpathCount);
    offerChanged.emit();
}

std::int64_t SplitPreviewControl::measuredSubpaths() const {
    if (!layer_)
        return 0;
    return static_cast<std::int64_t>(layer_->subpathCount(drawableRect()));
}

// Read from the document at each call, so a change of the page takes effect without anything to
// update here.
platform::Rect SplitPreviewControl::drawableRect() const {
    return editor_.document()->model().page.drawableRect();
}

// Empty both without a layer and for a body that is no pattern; `layerChanged` compares this with
// `shownKind_`.
std::optional<PatternKind> SplitPreviewControl::kind() const {
    const PatternBody* pattern = layer_ ? layer_->body().pattern() : nullptr;
    return pattern ? std::optional(pattern->kind) : std::nullopt;
}

}  // namespace penloom
