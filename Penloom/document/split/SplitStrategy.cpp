/*
 * Works out which splits a layer can offer, and at which cuts or classes each share still has
 * something to draw. `leastInkWorthAPen` sets the amount of ink that path lengths, class deals,
 * position cuts and the fill are held against. Callers measure first, then hand subpath counts,
 * depths, cityscape groups and part measures to `strategies`, which turns them into an ordered
 * list. Nothing is kept between calls, so an answer holds only for the values it was given. Where
 * a list is optional, none means that the question does not apply or cannot be answered, while an
 * empty list is an answer.
 */
#include "Penloom/document/split/SplitStrategy.h"

#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/document/pipeline/StyleStage.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/shapes/CityscapeEngine.h"
#include "Penloom/engines/tilings/JigsawEngine.h"
#include "Penloom/geometry/SubpathSelection.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/points/SparkleConfig.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "Penloom/styles/StrokeInk.h"
#include "Penloom/styles/fills/FillShapes.h"
#include "Penloom/styles/repeats/Repeats.h"
#include "platform/graphics/Angle.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <cmath>

namespace penloom {

std::string splitStrategyTitleKey(SplitStrategy strategy) {
    std::string name(platform::caseName(strategy));
    // Shifts the first letter to upper case by its ASCII offset, so `moveFill` ends the key as
    // `MoveFill`. Each case name therefore has to start with a lower-case ASCII letter, and
    // renaming a case changes its localisation key.
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return "Inspector.Pattern.splitStrategy" + name;
}

namespace split_availability {
namespace {

// Gives a borrowed pointer into the layer's own configuration. Null stands both for a body without
// a pattern and for a configuration of another type.
template <typename Config>
const Config* patternConfig(const Layer& layer) {
    const PatternBody* pattern = layer.body().pattern();
    return pattern ? dynamic_cast<const Config*>(pattern->config.get()) : nullptr;
}

bool isKind(const Layer& layer, PatternKind kind) {
    const PatternBody* pattern = layer.body().pattern();
    return pattern && pattern->kind == kind;
}

}  // namespace

std::int64_t subpathCount(const Layer& layer, std::int64_t measured) {
    if (const TextConfig* text = layer.body().text()) {
        // Counts graphemes, so a letter with a combining accent is one piece. One is left out only
        // when all its code points are white space: "a b" counts 2.
        return std::ranges::count_if(platform::graphemes(text->text), [](std::string_view character) {
            const std::u32string codePoints = platform::toCodePoints(character);
            return !std::ranges::all_of(codePoints, platform::isWhitespace);
        });
    }
    // Columns and rows below 1 count as 1, so 4 columns and 0 rows make 4 pieces. A jigsaw without
    // the expected configuration falls through to `measured`.
    if (isKind(layer, PatternKind::jigsaw))
        if (const auto* jigsaw = patternConfig<JigsawConfig>(layer))
            return std::max<std::int64_t>(jigsaw->columns, 1) * std::max<std::int64_t>(jigsaw->rows, 1);
    return measured;
}

std::optional<std::int64_t> contourLevelCount(const Layer& layer) {
    if (const auto* contours = patternConfig<ContourFieldConfig>(layer))
        return contours->levelCount;
    return std::nullopt;
}

// A ring setting of 0 gives 1, the centre alone, which `strategies` turns down since it asks for
// two. An apollonian packing has no count, whatever its ring setting says.
std::optional<std::int64_t> ringCount(const Layer& layer) {
    if (const auto* sparkle = patternConfig<SparkleConfig>(layer))
        return std::int64_t{sparkle->rings} + 1;
    if (const auto* grid = patternConfig<DisorderedGridConfig>(layer))
        return std::int64_t{grid->concentricRings} + 1;
    if (const auto* packing = patternConfig<GeometricPackingConfig>(layer))
        if (packing->packingType != GeometricPackingType::apollonian)
            return std::int64_t{packing->concentricRings} + 1;
    return std::nullopt;
}

std::vector<CityscapeElement> cityscapeElements(const Layer& layer) {
    const auto* city = isKind(layer, PatternKind::cityscape) ? patternConfig<CityscapeConfig>(layer) : nullptr;
    return city ? CityscapeEngine::elementGroups(*city) : std::vector<CityscapeElement>{};
}

double leastInkWorthAPen(double penWidthMM) {
    constexpr double kPenWidthsOfInk = 2;
    // The finite test comes first because `std::max` would hand a NaN width straight back.
    // Negative, NaN and infinite widths ask for no ink; a pen of 0.5 mm asks for 1 mm, converted
    // to points.
    return pointsFromMillimeters(kPenWidthsOfInk * (std::isfinite(penWidthMM) ? std::max(penWidthMM, 0.0) : 0.0));
}

// Follows the start of the subpath and the pen's current place. A move adds nothing, so gaps
// between subpaths do not count, while a close adds the line back to the start: a 10 by 10 square
// of three lines and a close measures 40.
double drawnLength(const platform::Path& path) {
    double length = 0;
    platform::Point start;
    platform::Point current;
    for (const platform::PathElement element : path) {
        const platform::Point end = element.verb == platform::PathVerb::close ? start : element.end();
        if (element.verb == platform::PathVerb::move)
            start = end;
        else
            length += distance(current, end);  // Curves by their chords, which are no longer.
        current = end;
    }
    return length;
}

// Both tests are needed: many specks can add up to the least length without one stroke that
// `drawsInk` accepts, and one accepted stroke can still be too short in all.
bool drawsInkWorthAPen(const platform::Path& drawn, double penWidthMM) {
    return drawsInk(drawn) && drawnLength(drawn) >= leastInkWorthAPen(penWidthMM);
}

std::vector<std::int64_t> dealtClasses(std::int64_t elements, std::int64_t classes, std::uint64_t seed) {
    if (classes < 1)
        return {};
    std::vector<bool> dealt(static_cast<std::size_t>(classes), false);
    std::int64_t left = classes;
    // Replays the deal and stops once each class has been met, as further subpaths cannot change
    // the answer. `dealtClass` has to stay within 0 and `classes - 1`, since its result indexes
    // the marks.
    for (std::int64_t i = 0; i < elements && left > 0; ++i)
        if (const auto c = static_cast<std::size_t>(dealtClass(static_cast<std::uint64_t>(i), classes, seed));
            !dealt[c]) {
            dealt[c] = true;
            --left;
        }
    std::vector<std::int64_t> result;
    for (std::int64_t c = 0; c < classes; ++c)
        if (dealt[static_cast<std::size_t>(c)])
            result.push_back(c);
    return result;
}

// A jigsaw asks its engine and ignores `elements`. A text needs `elements` to be its count from
// `subpathCount`, since the generator is drawn from once for each: counting a space too would add
// a draw and could report a class that no character takes.
std::optional<std::vector<std::int64_t>> configDealtClasses(const Layer& layer, std::int64_t elements,
                                                            std::int64_t classes, std::uint64_t seed) {
    if (classes < 1)
        return std::nullopt;
    if (isKind(layer, PatternKind::jigsaw))
        if (const auto* jigsaw = patternConfig<JigsawConfig>(layer))
            return JigsawEngine(*jigsaw).drawnClasses(classes, seed);
    if (!layer.body().text())
        return std::nullopt;
    // The characters other than spaces take a class each from the seed in turn, as the layout deals them.
    SeededGenerator dealer(seed);
    std::vector<bool> dealt(static_cast<std::size_t>(classes), false);
    for (std::int64_t i = 0; i < elements; ++i)
        dealt[static_cast<std::size_t>(dealer.nextInt(classes))] = true;
    std::vector<std::int64_t> result;
    for (std::int64_t c = 0; c < classes; ++c)
        if (dealt[static_cast<std::size_t>(c)])
            result.push_back(c);
    return result;
}

namespace {

/// Whether the layer's classes are dealt from its own subpaths, rather than its configuration or a held class.
bool dealsItsSubpaths(const Layer& layer) {
    // The interleave selection is tested besides `heldClass`, which reports none for a cycle below
    // 2; a layer carrying such a selection still does not count as dealing its own subpaths.
    return !heldClass(layer) && !layer.interleaveSelection() && !layer.body().text() &&
           !isKind(layer, PatternKind::doodles) && !isKind(layer, PatternKind::jigsaw);
}

}  // namespace

// Opens an entry for each move, even when nothing is drawn after it, so that an entry's index is
// its subpath's index, which `inkedClasses` hands to `dealtClass`. Dropping empty subpaths would
// shift the classes of those that follow. A closed 10 by 10 square at a scale of 0.5 gives 20.
std::vector<double> subpathLengths(const platform::Path& path, double scale) {
    std::vector<double> lengths;
    platform::Point start;
    platform::Point current;
    for (const platform::PathElement element : path) {
        const platform::Point end = element.verb == platform::PathVerb::close ? start : element.end();
        if (element.verb == platform::PathVerb::move) {
            lengths.push_back(0);
            start = end;
        } else if (!lengths.empty()) {
            lengths.back() += distance(current, end) * scale;  // Curves by their chords, which are no longer.
        }
        current = end;
    }
    return lengths;
}

// Sums the lengths dealt to each class and notes whether one of them alone makes a stroke. A class
// with lengths 2 and 1.5 holds 3.5 and passes a least of 3, provided that one of the two reaches
// `kMinStrokeLength`.
std::optional<std::vector<std::int64_t>> inkedClasses(const Layer& layer, const std::vector<double>& lengths,
                                                      std::int64_t classes, std::optional<std::uint64_t> seed) {
    if (lengths.empty() || classes < 1 || !dealsItsSubpaths(layer))
        return std::nullopt;
    std::vector<double> ink(static_cast<std::size_t>(classes), 0);
    std::vector<bool> stroked(static_cast<std::size_t>(classes), false);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const auto c = static_cast<std::size_t>(dealtClass(i, classes, seed));
        ink[c] += lengths[i];
        stroked[c] = stroked[c] || lengths[i] >= kMinStrokeLength;
    }
    const double least = leastInkWorthAPen(layer.stroke().width);
    std::vector<std::int64_t> result;
    for (std::int64_t c = 0; c < classes; ++c)
        if (stroked[static_cast<std::size_t>(c)] && ink[static_cast<std::size_t>(c)] >= least)
            result.push_back(c);
    return result;
}

std::optional<std::vector<std::int64_t>> randomDealtClasses(const Layer& layer, std::int64_t elements,
                                                            std::int64_t classes, std::uint64_t seed,
                                                            const std::vector<double>& lengths) {
    // Has to come before the configuration's deal, which does not look at a held class: a text
    // that is already a share would otherwise be answered as though it were dealt afresh.
    if (heldClass(layer) || layer.interleaveSelection())
        return std::nullopt;
    // Doodles, characters and puzzle pieces are dealt by their configurations.
    if (!dealsItsSubpaths(layer))
        return configDealtClasses(layer, elements, classes, seed);
    // Lengths count only when there is one for each element; with a list of another size, such as
    // the empty default, the number of elements alone decides. With 0 elements and no lengths the
    // sizes agree, and `inkedClasses` answers none.
    if (static_cast<std::int64_t>(lengths.size()) == elements)
        return inkedClasses(layer, lengths, classes, seed);
    return dealtClasses(elements, classes, seed);
}

std::optional<platform::ClosedRange<double>> positionCuts(double drawnLengthPt, double penWidthMM) {
    constexpr double kPositionSteps = 1e4;  // As the document keeps a split position.
    // A side's share of the figure's strokes may draw less than its length: an outline that a fill draws once leaves
    // the edges it shares to the other side, the page's edge cuts it.
    constexpr double kStyledShare = 4;
    if (!(drawnLengthPt > 0) || !std::isfinite(drawnLengthPt))
        return std::nullopt;
    // Rounded up to the document's step, since rounding down could leave a side short of ink. A
    // least ink of 3 points on a figure of 70 gives 12 / 70, or 0.1714..., kept as 0.1715, so cuts
    // run from 0.1715 to 0.8285. The floor of 0.0001 keeps cuts off the very ends.
    const double least = std::max(
        std::ceil(kStyledShare * leastInkWorthAPen(penWidthMM) / drawnLengthPt * kPositionSteps) / kPositionSteps,
        0.0001);
    // Both sides need their share at once, so no cut is left when `least` passes one half: a least
    // ink of 3 on a figure of 20 gives 0.6, which leaves only 0.4 opposite.
    if (!(least <= 1 - least))
        return std::nullopt;
    return platform::ClosedRange<double>{least, 1 - least};
}

std::vector<CityscapeElement> drawnCityscapeElements(const LayerAttributes& layer, const platform::Rect& drawableRect,
                                                     platform::Point pageCenter) {
    const PatternBody* pattern = layer.body.pattern();
    const auto* city = pattern && pattern->kind == PatternKind::cityscape
                           ? dynamic_cast<const CityscapeConfig*>(pattern->config.get())
                           : nullptr;
    if (!city)
        return {};
    std::vector<CityscapeElement> drawn;
    for (const CityscapeElement group : CityscapeEngine::elementGroups(*city)) {
        // The filter goes on a copy, as `city` points into the configuration of the layer being
        // asked about, which has to stay as it is. Each group is drawn once, so the cost grows
        // with their number.
        auto filtered = std::make_shared<CityscapeConfig>(*city);
        filtered->elementFilter = group;
        LayerAttributes share = layer;
        share.body = LayerBody(PatternKind::cityscape, filtered);
        if (drawsInkWorthAPen(cutToVisible(computeRenderedPath(share, drawableRect), share, pageCenter),
                              layer.stroke.width))
            drawn.push_back(group);
    }
    return drawn;
}

std::optional<HeldClass> heldClass(const Layer& layer) {
    const auto of = [](std::optional<std::int64_t> cycle,
                       std::optional<std::uint64_t> seed) -> std::optional<HeldClass> {
        if (!cycle || *cycle < 2)
            return std::nullopt;
        return HeldClass{.cycle = *cycle, .seed = seed};
    };
    // An interleave selection settles the answer by itself: when its cycle is below 2 the result
    // is none, and the configuration's class settings are not looked at.
    if (const auto& selection = layer.interleaveSelection())
        return of(selection->cycleLength, selection->randomSeed);
    if (const TextConfig* text = layer.body().text())
        return of(text->splitClassCount, text->splitRandomSeed);
    if (isKind(layer, PatternKind::doodles))
        if (const auto* doodles = patternConfig<DoodlesConfig>(layer))
            return of(doodles->splitClassCount, doodles->splitRandomSeed);
    if (isKind(layer, PatternKind::jigsaw))
        if (const auto* jigsaw = patternConfig<JigsawConfig>(layer))
            return of(jigsaw->splitClassCount, jigsaw->splitRandomSeed);
    return std::nullopt;
}

std::vector<std::int64_t> drawnOutlineCopies(const Layer& layer) {
    const auto* nested = layer.renderStyle().repeats.parameters<NestedOutlinesParameters>();
    if (!nested || nested->count < 2)
        return {};
    return nestedCopyIndices(nested->indexRange, nested->count);
}

std::optional<platform::ClosedRange<double>> rankSelection(const Layer& layer) {
    constexpr platform::ClosedRange<double> every{0, 1};
    if (isKind(layer, PatternKind::cellularField))
        if (const auto* cells = patternConfig<CellularFieldConfig>(layer))
            return cells->cellAreaRange.value_or(every);
    if (isKind(layer, PatternKind::geometricPacking))
        if (const auto* packing = patternConfig<GeometricPackingConfig>(layer))
            return packing->radiusRankRange.value_or(every);
    return std::nullopt;
}

std::optional<double> rankCut(double threshold, const platform::ClosedRange<double>& held) {
    const double cut = std::isnan(threshold) ? 0.5 : std::clamp(threshold, 0.05, 0.95);
    // Strict at both ends, as a cut on a bound would leave one side without ranks. A threshold of
    // 0.02 is first raised to 0.05: it cuts a held 0...1 but not a held 0...0.05.
    if (!(held.lower < cut && cut < held.upper))
        return std::nullopt;
    return cut;
}

std::optional<double> cuttingThreshold(double preferred, const platform::ClosedRange<double>& held) {
    // Hands back `preferred` itself, not the clamped cut: 0.01 on 0...1 returns 0.01, while
    // `rankCut` cuts there at 0.05. Code that needs the cut has to ask `rankCut` for it.
    if (rankCut(preferred, held))
        return preferred;
    const double lower = std::max(held.lower, 0.05);
    const double upper = std::min(held.upper, 0.95);
    // Two decimals, as the document keeps a threshold's cut.
    const double middle = std::round((lower + upper) / 2 * 100) / 100;
    // Rounding can carry the middle out of a narrow selection, so it is tested again:
    // 0.301...0.304 has its middle at 0.3025, which rounds to 0.3 and cuts nothing. A held
    // 0.2...0.5 gives 0.35.
    return rankCut(middle, held) ? std::optional(middle) : std::nullopt;
}

bool hasGenerationsToSplit(const Layer& layer, std::int64_t maxDepth) {
    const auto* lSystem = isKind(layer, PatternKind::lSystem) ? patternConfig<LSystemConfig>(layer) : nullptr;
    if (!lSystem || maxDepth < 2)
        return false;
    const auto held = lSystem->bracketDepthRange.value_or(platform::ClosedRange<std::int64_t>{0, maxDepth});
    // Bounds are limited to existing depths before they are compared. At a `maxDepth` of 4, a held
    // 3...9 becomes 3...4 and can be split, while 4...9 becomes 4...4 and cannot.
    return std::clamp<std::int64_t>(held.upper, 0, maxDepth) - std::clamp<std::int64_t>(held.lower, 0, maxDepth) >= 1;
}

std::optional<platform::ClosedRange<std::int64_t>> generationCuts(const Layer& layer, std::int64_t maxDepth,
                                                                  std::span<const std::int64_t> drawingDepths) {
    if (!hasGenerationsToSplit(layer, maxDepth))
        return std::nullopt;
    const auto* lSystem = patternConfig<LSystemConfig>(layer);
    const auto range = lSystem->bracketDepthRange.value_or(platform::ClosedRange<std::int64_t>{0, maxDepth});
    const platform::ClosedRange<std::int64_t> held{std::clamp<std::int64_t>(range.lower, 0, maxDepth),
                                                   std::clamp<std::int64_t>(range.upper, 0, maxDepth)};
    // Both layers draw where a drawing depth of the held ones lies below the threshold and one at or above it.
    std::vector<std::int64_t> drawn;
    std::ranges::copy_if(drawingDepths, std::back_inserter(drawn),
                         [&held](std::int64_t depth) { return held.contains(depth); });
    if (drawn.size() < 2)
        return std::nullopt;
    const std::int64_t hi = lSystem->bracketDepthRange ? held.upper : maxDepth - 1;
    // A threshold at or below the first drawn depth would empty one layer, and one above the last
    // would empty the other. With a `maxDepth` of 5, no held range and drawing depths 0, 2 and 5,
    // the cuts are 1...4, the top limited by `maxDepth - 1`. Front and back serve as least and
    // greatest, hence the need for ascending depths.
    const platform::ClosedRange<std::int64_t> cutting{std::max(drawn.front() + 1, held.lower + 1),
                                                      std::min(drawn.back(), hi)};
    if (cutting.lower > cutting.upper)
        return std::nullopt;
    return cutting;
}

std::optional<std::int64_t> generationCut(const Layer& layer, std::int64_t maxDepth,
                                          std::span<const std::int64_t> drawingDepths, double preferred) {
    const auto cutting = generationCuts(layer, maxDepth, drawingDepths);
    if (!cutting)
        return std::nullopt;
    const double wanted = std::isfinite(preferred) ? std::round(preferred) : 0;
    // The inner clamp keeps the cast defined, as converting a double beyond the 64-bit range is
    // undefined behaviour. The outer one brings the wish into the valid cuts: 2.5 rounds to 3, and
    // cuts of 1...2 give 2. A preference that is not finite counts as 0 and ends at the lowest
    // cut.
    return std::clamp(static_cast<std::int64_t>(std::clamp(wanted, -1e15, 1e15)), cutting->lower, cutting->upper);
}

namespace {

/// Whether the part of the placed drawing styled in full that a layer of `layer`'s values and `part` draws puts ink
/// worth a pen on paper (`drawsInkWorthAPen`) where the layer lies.
bool placedPartDrawsInk(const StyledParts& placed, const LayerAttributes& layer, LayerRenderPart part,
                        platform::Point pageCenter) {
    LayerAttributes drawn = layer;
    drawn.renderPart = part;
    return drawsInkWorthAPen(cutPart(placed, drawn, pageCenter), layer.stroke.width);
}

}  // namespace

// Goes from cheap to costly. Layers without a fill, parts and SVG bodies are refused at once, then
// figures without a closed shape. A masked or trimmed layer has both parts drawn and cut.
// Otherwise strokes are summed as they come, and the full drawing is made only if the sum falls
// short while ink remains possible. The later results also check the token, so that a cancelled
// run does not answer true.
bool fillDrawsInk(const LayerAttributes& layer, const platform::Path& enginePath, const platform::Rect& drawableRect,
                  platform::Point pageCenter, const platform::CancellationToken& cancellation) {
    if (layer.renderStyle.fill.kind() == FillKind::none || layer.renderPart != LayerRenderPart::full ||
        layer.body.svg())
        return false;
    LayerAttributes fill = layer;
    fill.renderPart = LayerRenderPart::decoration;
    const EngineKey key = EngineKey::of(fill, drawableRect);
    // A fill fills the closed shapes of the repeated figure, the whole of it for a share, and leaves open strokes
    // alone: without one, there is nothing to style.
    const platform::Path figure =
        key.selectsPartOfFigure() ? computeEnginePath(key.wholeFigure(), cancellation) : enginePath;
    const RenderStyle whole = fill.renderStyle.withWholeNest();
    if (cancellation.isCancelled() ||
        !pathHasClosedSubpath(whole.repeats.apply(fill.bakedShape.apply(figure), cancellation)))
        return false;
    // Ink is what a pen puts on paper where the layer lies: no stroke shorter than the pen's dot counts, and a fill
    // needs ink worth a pen of its own.
    const auto partsDrawInk = [&] {
        // Cut as the whole drawing is, each part keeping what lies in the range of all of it. A share whose range
        // holds no ink of the outline draws its fill alone already: moving it would leave a blank layer behind.
        StyledParts placed = computeStyledParts(enginePath, key, LayerStyling::of(fill), cancellation);
        const platform::AffineTransform placement = fill.transform.matrix(drawableRect);
        placed.outline.transform(placement);
        placed.fill.transform(placement);
        return placedPartDrawsInk(placed, fill, LayerRenderPart::fill, pageCenter) &&
               placedPartDrawsInk(placed, fill, LayerRenderPart::outline, pageCenter);
    };
    if (!fill.negativeMasks.empty() || !fill.pathRange.isWhole())
        return partsDrawInk() && !cancellation.isCancelled();
    // Where nothing is masked or trimmed, the first stroke of ink answers, as the fill comes: each stroke lies where
    // the layer's transform, and the refit and the baked shape where the pattern is fitted, place it.
    const LayerStyling styling = LayerStyling::of(fill);
    const platform::AffineTransform placed = fill.transform.matrix(drawableRect);
    // Two placements bound the real one while the fit's final scale is unknown. Ink counted at
    // `least` is certain, and `most` tells whether ink is possible at all. With scales of 0.8 and
    // 1.2 and no other scaling, a stroke of 10 counts as 8. Without a fit, both stay equal to
    // `placed`.
    platform::AffineTransform least = placed;
    platform::AffineTransform most = placed;
    if (const auto scales = decorationFitScales(figure, key, styling, cancellation)) {
        const LayerBakedShape& shape = fill.bakedShape;
        const auto baked = platform::AffineTransform::rotation(platform::toRadians(shape.rotationDegrees))
                               .scaled(shape.scale, shape.scale);
        least = platform::AffineTransform::scaling(scales->first, scales->first).then(baked).then(placed);
        most = platform::AffineTransform::scaling(scales->second, scales->second).then(baked).then(placed);
    }
    const double worth = leastInkWorthAPen(fill.stroke.width);
    double inked = 0;
    bool mayBeFound = false;
    // Called with strokes while the fill is being made, and answers true once the sum reaches
    // `worth`. It writes to `inked` and `mayBeFound` by reference, so both are read only after
    // `styledPathUnfitted` has returned.
    const StrokeSink inks = [&](const platform::Path& strokes) {
        inked += inkedLength(strokes, least, worth - inked);
        mayBeFound =
            mayBeFound || inked > 0 || (std::isfinite(most.a) && drawsInk(strokes, most)) || !std::isfinite(most.a);
        return inked >= worth;
    };
    const platform::Path rest = styledPathUnfitted(enginePath, key, styling, cancellation, &inks);
    bool found = inked >= worth;
    if (!found)
        found = inked + inkedLength(rest, least, worth - inked) >= worth;
    // A sum at the least scale can prove enough ink but not rule it out, so the exact, costlier
    // drawing decides when ink remains possible. With no sign of any and an empty rest, the answer
    // is false without it.
    if (!found && (mayBeFound || !rest.isEmpty()))
        found = partsDrawInk();
    return found && !cancellation.isCancelled();
}

bool fillDrawsInk(const Layer& layer, const platform::Rect& drawableRect, platform::Point pageCenter) {
    if (layer.renderStyle().fill.kind() == FillKind::none || layer.renderPart() != LayerRenderPart::full)
        return false;
    // What the layer delivered last is its engine's path once asking for it starts no work.
    const std::optional<SharedPath> delivered = layer.deliveredEnginePath(drawableRect);
    // `isWorking` is read after the path is asked for, since the ask itself may set the layer to
    // work; a path from earlier values is then passed over.
    if (delivered && !layer.isWorking())
        return fillDrawsInk(layer.attributes(), **delivered, drawableRect, pageCenter);
    // The token never cancels, so the caller waits for the whole engine path.
    const platform::Path engine =
        computeEnginePath(EngineKey::of(layer.attributes(), drawableRect), platform::CancellationToken::never());
    return fillDrawsInk(layer.attributes(), engine, drawableRect, pageCenter);
}

platform::ClosedRange<double> partStretch(const Layer& layer, const platform::Rect& drawableRect,
                                          platform::Point pageCenter) {
    if (!drawsPartOfStyledDrawing(layer.attributes()))
        return {0, 1};
    if (!layer.isWorking())
        if (const auto delivered = layer.deliveredPartStretch(drawableRect, pageCenter))
            return *delivered;
    return penloom::partStretch(computeRenderedParts(layer.attributes(), drawableRect), layer.attributes(), pageCenter);
}

namespace {

/// The stretch of the path range's measure where the layer's own strokes lie inside its range.
platform::ClosedRange<double> ownStretch(const Layer& layer, const platform::ClosedRange<double>& stretch) {
    const LayerPathRange range = layer.pathRange();
    // The overlap of the two: 0.2...0.6 and 0.5...1 give 0.5...0.6. Where they do not meet, the
    // lower bound lies at or above the upper, so users of the result need a test that such a pair
    // fails.
    return {std::max(range.lower, stretch.lower), std::min(range.upper, stretch.upper)};
}

}  // namespace

double rangeFraction(const Layer& layer, const platform::ClosedRange<double>& stretch, double inkFraction) {
    const LayerPathRange range = layer.pathRange();
    const platform::ClosedRange<double> own = ownStretch(layer, stretch);
    if (!(own.lower < own.upper) || !(range.lower < range.upper))
        return inkFraction;
    // Goes from a share of the layer's ink to a place in the measure, then to a fraction of the
    // path range. With a range of 0.2...0.6 and own strokes at 0.5...0.6, half the ink ends at
    // 0.55, which is 0.875 of the range.
    const double cut = own.lower + (own.upper - own.lower) * inkFraction;
    return (cut - range.lower) / (range.upper - range.lower);
}

std::vector<double> sectionBoundaries(const Layer& layer, const platform::ClosedRange<double>& stretch) {
    if (!drawsPartOfStyledDrawing(layer.attributes()))
        return layer.sectionBoundaryFractions();
    const PatternBody* pattern = layer.body().pattern();
    if (!pattern || layer.renderPart() != LayerRenderPart::outline)
        return {};
    // The outline's strokes come first in the measure, the cycles along them.
    const LayerPathRange range = layer.pathRange();
    const platform::ClosedRange<double> own = ownStretch(layer, stretch);
    std::vector<double> fractions;
    // Each boundary is a fraction along the outline, mapped into `stretch` and then into the path
    // range. With a stretch of 0...0.4 and a range of 0.1...0.5, a boundary of 0.5 lies at 0.2 and
    // gives 0.25; one of 0.1 lies at 0.04, before the range, and is dropped.
    for (const double boundary : pattern->config->cycleBoundaries())
        if (const double at = stretch.lower + (stretch.upper - stretch.lower) * boundary;
            own.lower < at && at < own.upper)
            fractions.push_back((at - range.lower) / (range.upper - range.lower));
    return fractions;
}

// Starts no drawing of its own when the parts are missing. Callers have to tell none from false: a
// present `false` makes the optional itself test as true.
std::optional<bool> fillDrawsInkAsDrawn(const Layer& layer, const platform::Rect& drawableRect,
                                        platform::Point pageCenter) {
    if (layer.renderStyle().fill.kind() == FillKind::none || layer.renderPart() != LayerRenderPart::full ||
        layer.body().svg())
        return false;
    const std::shared_ptr<const StyledParts> drawn = layer.drawnParts(drawableRect, pageCenter);
    if (!drawn)
        return std::nullopt;
    const LayerAttributes& attributes = layer.attributes();
    // Where nothing is masked or trimmed, the outline of a filled drawing draws as the figure does.
    const bool cut = !attributes.negativeMasks.empty() || !attributes.pathRange.isWhole();
    const double pen = attributes.stroke.width;
    return drawsInkWorthAPen(drawn->fill, pen) && (!cut || drawsInkWorthAPen(drawn->outline, pen));
}

std::vector<SplitStrategy> strategies(const Layer& layer, std::int64_t measuredSubpaths, std::int64_t lSystemMaxDepth,
                                      bool fillDrawsInk, const std::vector<std::int64_t>* lSystemDrawingDepths,
                                      const std::vector<CityscapeElement>* cityscapeGroups, const PartMeasures* part) {
    if (part && drawsPartOfStyledDrawing(layer.attributes())) {
        // Along the path, the splits divide the part's own ink; any other keeps its offer only where each share is
        // measured to draw some of it.
        using enum SplitStrategy;
        const bool hasSections = part->stretch && !sectionBoundaries(layer, *part->stretch).empty();
        // A share measures the path range on the drawing that it draws: cut, a share of a part of it would be cut
        // elsewhere.
        const bool isCut = !layer.pathRange().isWhole();
        std::vector<SplitStrategy> offered;
        // The inner call leaves `part` out, so it returns the whole layer's list and goes no
        // deeper. On an uncut range with a section boundary, the list none, byPosition,
        // interleave, byRing, with interleave the only inked split, becomes none, byPosition,
        // interleave, bySection.
        for (const SplitStrategy strategy : strategies(layer, measuredSubpaths, lSystemMaxDepth, fillDrawsInk,
                                                       lSystemDrawingDepths, cityscapeGroups)) {
            // The sections come after the class splits, where the layer's own cycles decide them.
            const bool afterSections = strategy != none && strategy != byPosition && strategy != byOutline &&
                                       strategy != moveFill && strategy != interleave && strategy != random &&
                                       strategy != bySpiralArm && strategy != bySection;
            // Puts `bySection` just before the first strategy that follows it in the fixed order,
            // even if that one is then dropped. A new strategy that belongs before the sections
            // has to join the exclusions above.
            if (hasSections && afterSections && std::ranges::find(offered, bySection) == offered.end())
                offered.push_back(bySection);
            if (strategy == none || strategy == byPosition ||
                (!isCut && std::ranges::find(part->inkedSplits, strategy) != part->inkedSplits.end()))
                offered.push_back(strategy);
        }
        // Reached without `bySection` when no later strategy came up to trigger the insertion; it
        // then goes last.
        if (hasSections && std::ranges::find(offered, bySection) == offered.end())
            offered.push_back(bySection);
        return offered;
    }
    using enum SplitStrategy;
    std::vector<SplitStrategy> offered{none, byPosition};
    const RenderStyle& style = layer.renderStyle();
    if (drawnOutlineCopies(layer).size() >= 2)
        offered.push_back(byOutline);
    if (fillDrawsInk && style.fill.kind() != FillKind::none && layer.renderPart() == LayerRenderPart::full)
        offered.push_back(moveFill);
    const std::int64_t n = subpathCount(layer, measuredSubpaths);
    // A held class is dealt again only in turn, and only when it was dealt in turn.
    const std::optional<HeldClass> held = heldClass(layer);
    // A held class without a seed was dealt in turn. One with a seed rules out interleave, spiral
    // arms and rings alike.
    const bool dealsInTurn = !held || !held->seed;
    if (n >= 2) {
        if (dealsInTurn)
            offered.push_back(isKind(layer, PatternKind::phyllotaxis) ? bySpiralArm : interleave);
        if (!held)
            offered.push_back(random);
    }
    if (!layer.sectionBoundaryFractions().empty())
        offered.push_back(bySection);
    if (const auto* contours = patternConfig<ContourFieldConfig>(layer); contours && contours->levelCount >= 2) {
        // This `held` is the level range and hides the held class of the outer scope.
        const auto held = contours->levelIndexRange;
        const std::int64_t top = contours->levelCount - 1;
        // Limits the range to existing levels first: with 5 levels, a held 3...9 becomes 3...4 and
        // offers the split, while 4...9 leaves a single level and does not.
        if (!held || std::min(held->upper, top) - std::max<std::int64_t>(held->lower, 0) >= 1)
            offered.push_back(byLevel);
    }
    const auto ranks = rankSelection(layer);
    // The 0.5 is only a first try; what counts is whether some threshold cuts.
    const bool ranksCut = ranks && cuttingThreshold(0.5, *ranks);
    if (isKind(layer, PatternKind::cellularField) && ranksCut)
        offered.push_back(byCellArea);
    if (isKind(layer, PatternKind::truchet)) {
        const auto* truchet = patternConfig<TruchetConfig>(layer);
        if (!truchet || !truchet->orientationFilter)
            offered.push_back(byTileOrientation);
    }
    if (isKind(layer, PatternKind::geometricPacking) && ranksCut)
        offered.push_back(byPackingSize);
    // A null pointer means that no depths were given, and the looser test on nesting alone
    // decides; an empty list is a measure and offers nothing. The 0 passed as preference does not
    // matter, as only the existence of a cut is asked.
    if (lSystemDrawingDepths ? generationCut(layer, lSystemMaxDepth, *lSystemDrawingDepths, 0).has_value()
                             : hasGenerationsToSplit(layer, lSystemMaxDepth))
        offered.push_back(byGeneration);
    if ((cityscapeGroups ? *cityscapeGroups : cityscapeElements(layer)).size() >= 2)
        offered.push_back(byCityscapeElement);
    // Asks for at least one subpath for each ring: a ring setting of 3 counts 4 with the centre,
    // so 3 subpaths are too few.
    if (const auto rings = ringCount(layer); rings && *rings >= 2 && n >= *rings && dealsInTurn)
        offered.push_back(byRing);
    return offered;
}

}  // namespace split_availability
}  // namespace penloom
