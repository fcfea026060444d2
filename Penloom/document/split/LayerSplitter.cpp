/*
 * Divides what one layer draws between that layer and new copies of it, which follow it in the
 * document's layer list. Each split method refuses a layer that it cannot divide, then describes
 * the shares in two callbacks, one that edits the source and one that shapes a copy. `perform`
 * finds the source and makes up the names, and `performNamed` builds the copies from the unedited
 * source before it changes anything through the editor, all between one `beginEdit` and `commit`.
 * A refused split returns false before any edit. Ranges that a layer already holds are subdivided.
 */
#include "Penloom/document/split/LayerSplitter.h"

#include "Penloom/document/split/SplitNaming.h"
#include "Penloom/document/split/SplitStrategy.h"
#include "Penloom/engines/shapes/CityscapeEngine.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/packing/GeometricPackingConfig.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace penloom {
namespace {

constexpr const char* kActionKey = "Undo.splitLayer";

/// The key of the cityscape editor's header of a group, which names the group's layer.
const char* cityscapeGroupNameKey(CityscapeElement group) {
    switch (group) {
    case CityscapeElement::roofs:
        return "Inspector.Pattern.cityscapeRoofsHeader";
    case CityscapeElement::doors:
        return "Inspector.Pattern.cityscapeDoorsHeader";
    case CityscapeElement::windows:
        return "Inspector.Pattern.cityscapeWindowsHeader";
    case CityscapeElement::hatching:
        return "Inspector.Pattern.cityscapeHatchingHeader";
    // These two share the buildings header below. With no default label, compilers that check
    // switches over enumerations can point out a new element.
    case CityscapeElement::all:
    case CityscapeElement::walls:
        break;
    }
    return "Inspector.Pattern.cityscapeBuildingsHeader";
}

/// The integer nearest to `value`, halves away from zero, held to lo...hi.
std::int64_t nearestWithin(double value, std::int64_t lo, std::int64_t hi) {
    // Converting NaN to an integer is undefined, and clamping would let it through, so it becomes
    // the lower bound.
    if (std::isnan(value))
        value = static_cast<double>(lo);
    // Clamping comes before the conversion, which is undefined for values outside the integer's
    // range. `lo` must not exceed `hi`: callers rule out ranges too small to split first. For 2.5
    // held to 1...4 the result is 3.
    return static_cast<std::int64_t>(std::round(std::clamp(value, static_cast<double>(lo), static_cast<double>(hi))));
}

/// The nested outlines of a render style with at least two copies; null otherwise.
const NestedOutlinesParameters* nestedOutlines(const RenderStyle& style) {
    const auto* nested = style.repeats.parameters<NestedOutlinesParameters>();
    return nested && nested->count >= 2 ? nested : nullptr;
}

/// The nested outlines drawing copies `first` to `last` of the same nest, where they were.
RenderStyle withCopies(RenderStyle style, NestedOutlinesParameters nested, std::int64_t first, std::int64_t last) {
    nested.indexRange = CopyIndexRange{first, last};
    style.repeats = RepeatStyle::nested(nested);
    return style;
}

// The layer's pattern settings if they are of type `Config`; null for another body or another
// type. The pointer belongs to the layer's body, so copy what is needed before replacing the
// settings there.
template <typename Config>
const Config* patternConfig(const Layer& layer) {
    const PatternBody* pattern = layer.body().pattern();
    return pattern ? dynamic_cast<const Config*>(pattern->config.get()) : nullptr;
}

bool isPatternOf(const Layer& layer, PatternKind kind) {
    const PatternBody* pattern = layer.body().pattern();
    return pattern && pattern->kind == kind;
}

// `clone` hands back an owning pointer to the base type, whose object is released into the shared
// pointer. Splits change such a copy, never the settings that the source still holds.
template <typename Config>
std::shared_ptr<Config> copied(const Config& config) {
    return std::shared_ptr<Config>(static_cast<Config*>(config.clone().release()));
}

/// The classes that a split deals: class c keeps the elements of residue `residue(c)` in a cycle of `cycle`.
struct ClassDeal {
    // At least 2 in the splits below.
    std::int64_t cycle = 0;
    std::int64_t first = 0;  ///< The residue of class 0.
    std::int64_t step = 1;   ///< Between the residues of classes c and c + 1.
    // Set for a random deal, none for dealing in turn.
    std::optional<std::uint64_t> seed;

    // Stays below `cycle` for a composed deal: the largest is r0 + (k - 1) * k0, and r0 is less
    // than k0.
    [[nodiscard]] std::int64_t residue(std::int64_t c) const { return first + c * step; }
};

/// Deals `count` classes among the elements that a held class keeps: in turn, the j-th kept element is element
/// r0 + j * k0, so class c of k is residue r0 + c * k0 in a cycle of k0 * k. None for a seeded deal over a held class.
std::optional<ClassDeal> composedDeal(std::int64_t count, std::optional<std::uint64_t> seed,
                                      std::optional<std::int64_t> heldCycle, std::int64_t heldResidue,
                                      std::optional<std::uint64_t> heldSeed) {
    // Without a held class, or with a cycle below 2, there is nothing to compose with, so class c
    // is simply residue c in a cycle of `count`.
    if (!heldCycle || *heldCycle < 2)
        return ClassDeal{.cycle = count, .seed = seed};
    // The residue arithmetic holds only for deals in turn with a residue inside the cycle. The
    // division tests for overflow without multiplying, and needs a positive `count`.
    if (seed || heldSeed || heldResidue < 0 || heldResidue >= *heldCycle ||
        *heldCycle > std::numeric_limits<std::int64_t>::max() / count)
        return std::nullopt;
    // Example: a layer holding residue 1 of 3 keeps elements 1, 4, 7, 10. Two classes give a cycle
    // of 6 with residues 1 and 4, so one draws 1 and 7, the other 4 and 10.
    return ClassDeal{.cycle = *heldCycle * count, .first = heldResidue, .step = *heldCycle};
}

// The three fields are written together, since a residue means something only within its own cycle
// and seed.
template <typename Fields>
void recordClass(Fields& fields, const ClassDeal& deal, std::int64_t c) {
    fields.splitClassCount = deal.cycle;
    fields.splitResidue = deal.residue(c);
    fields.splitRandomSeed = deal.seed;
}

}  // namespace

// Looks the source up by identity and makes `count` further layers after it. Refuses a source that
// is no longer in the document, and a split without new layers.
bool LayerSplitter::perform(const LayerPtr& source, std::size_t count, const std::function<void()>& changeSource,
                            const ShapeNewLayer& shape) {
    const std::vector<LayerPtr>& layers = editor_.document()->model().layers;
    const auto found =
        std::ranges::find_if(layers, [&source](const LayerPtr& each) { return each->id() == source->id(); });
    if (found == layers.end() || count == 0)
        return false;
    const auto index = static_cast<std::size_t>(found - layers.begin());
    // Collected in layer order, so that `index` fits this list as well.
    std::vector<std::string> existingNames;
    for (const LayerPtr& each : layers)
        existingNames.push_back(each->name());
    return performNamed(source, index, split_naming::chainedNames(source->name(), existingNames, index, count),
                        changeSource, shape);
}

// Does the split for `perform` and for callers with names of their own. `names` must not be empty:
// the first goes to the source and each further one makes a new layer. `index` is the source's
// place in the document.
bool LayerSplitter::performNamed(const LayerPtr& source, std::size_t index, const std::vector<std::string>& names,
                                 const std::function<void()>& changeSource, const ShapeNewLayer& shape) {
    const std::size_t count = names.size() - 1;
    // The copies must be finished before the source is edited: `shape` may read settings that
    // still belong to the source, and the copies take over its attributes as they were.
    std::vector<LayerPtr> newLayers;
    for (std::size_t j = 0; j < count; ++j) {
        LayerAttributes attributes = source->attributes();
        // A copy needs an identity of its own, since layers are looked up by it.
        attributes.id = platform::Uuid::random();
        attributes.name = names[j + 1];
        attributes.plotterSpeed = std::nullopt;
        shape(attributes, j);
        newLayers.push_back(std::make_shared<Layer>(std::move(attributes)));
    }

    // An edit still open is closed first, so that its changes do not mix with those of the split.
    editor_.closeOpenEdit();
    editor_.beginEdit(kActionKey);
    editor_.setPreviewSplit(source, std::nullopt);
    editor_.setName(source, names[0]);
    // A split changes the share that the source draws, not the drawing that its group shares.
    editor_.editShare(changeSource);
    // Each copy goes one place further than the last: with the source at 3, two copies land at 4
    // and 5 in the order of their shares.
    for (std::size_t j = 0; j < count; ++j)
        editor_.insertLayer(newLayers[j], index + 1 + j);
    editor_.commit(kActionKey);
    return true;
}

bool LayerSplitter::splitByPosition(const LayerPtr& source, double fraction) {
    // Written as a negation so that NaN is refused too.
    if (!(fraction > 0 && fraction < 1))
        return false;
    // A layer that draws only its outline or its fill has `fraction` converted from the stretch of
    // that part to the layer's range. `splitAllSections` tests the result again, so one that lands
    // on an end makes no split.
    if (drawsPartOfFullDrawing(source->renderPart())) {
        const DocumentProperties& page = editor_.document()->model().page;
        const auto stretch = split_availability::partStretch(*source, page.drawableRect(), page.pageRect().center());
        fraction = split_availability::rangeFraction(*source, stretch, fraction);
    }
    return splitAllSections(source, {fraction});
}

// Cuts the source's path range at the given fractions of it, in whatever order they come.
// Neighbouring sections share their cut, so no stretch is lost between them.
bool LayerSplitter::splitAllSections(const LayerPtr& source, std::vector<double> boundaries) {
    // NaN has to go before sorting, which needs a consistent order. Duplicates go afterwards, as
    // they would make sections of no length.
    std::erase_if(boundaries, [](double f) { return !(f > 0 && f < 1); });
    std::ranges::sort(boundaries);
    boundaries.erase(std::ranges::unique(boundaries).begin(), boundaries.end());
    if (boundaries.empty())
        return false;
    const LayerPathRange range = source->pathRange();
    // Example: a range of 0.2 to 0.8 with boundaries 0.25 and 0.5 gives cuts 0.2, 0.35, 0.5, 0.8.
    // The source keeps 0.2 to 0.35, and the two new layers get 0.35 to 0.5 and 0.5 to 0.8.
    std::vector<double> cuts{range.lower};
    for (double f : boundaries)
        cuts.push_back(range.lower + (range.upper - range.lower) * f);
    cuts.push_back(range.upper);
    return perform(
        source, boundaries.size(),
        [&] {
            editor_.setPathRange(source, {cuts[0], cuts[1]});
        },
        [&](LayerAttributes& layer, std::size_t j) {
            layer.pathRange = {cuts[j + 1], cuts[j + 2]};
        });
}

// Cuts the drawn copies in two at `index`. With copies 0 to 4 and an index of 2.5, k is 3: the
// source keeps 0 to 2 and the new layer draws 3 to 4. The limits on k leave at least one drawn
// copy on each side.
bool LayerSplitter::splitByOutline(const LayerPtr& source, double index) {
    const NestedOutlinesParameters* found = nestedOutlines(source->renderStyle());
    if (!found)
        return false;
    // Copied, because `found` points into the style that the edit replaces.
    const NestedOutlinesParameters nested = *found;
    const std::vector<std::int64_t> copies = split_availability::drawnOutlineCopies(*source);
    if (copies.size() < 2)
        return false;
    // The source keeps the copies before k, the new layer draws k onwards; both keep the whole nest as their frame.
    const std::int64_t k = nearestWithin(index, copies.front() + 1, copies.back());
    const RenderStyle style = source->renderStyle();
    return perform(
        source, 1, [&] { editor_.setRenderStyle(source, withCopies(style, nested, copies.front(), k - 1)); },
        [&](LayerAttributes& layer, std::size_t) { layer.renderStyle = withCopies(style, nested, k, copies.back()); });
}

// Gives every drawn copy a layer of its own, as a range with equal ends. Of copies 2, 3 and 4 the
// source keeps 2, and two new layers get 3 and 4.
bool LayerSplitter::splitAllOutlines(const LayerPtr& source) {
    const NestedOutlinesParameters* found = nestedOutlines(source->renderStyle());
    if (!found)
        return false;
    const NestedOutlinesParameters nested = *found;
    const std::vector<std::int64_t> copies = split_availability::drawnOutlineCopies(*source);
    if (copies.size() < 2)
        return false;
    const RenderStyle style = source->renderStyle();
    return perform(
        source, copies.size() - 1,
        [&] { editor_.setRenderStyle(source, withCopies(style, nested, copies.front(), copies.front())); },
        [&](LayerAttributes& layer, std::size_t j) {
            layer.renderStyle = withCopies(style, nested, copies[j + 1], copies[j + 1]);
        });
}

// Works out here whether the fill leaves any ink on the page; a caller that already knows uses the
// other overload.
bool LayerSplitter::moveFill(const LayerPtr& source) {
    const DocumentProperties& page = editor_.document()->model().page;
    return moveFill(source, split_availability::fillDrawsInk(*source, page.drawableRect(), page.pageRect().center()));
}

// Leaves the outline with the source and gives the fill to one new layer. A layer that already
// draws only one part is refused, so the split cannot be repeated on either result.
bool LayerSplitter::moveFill(const LayerPtr& source, bool fillDrawsInk) {
    // A fill that draws nothing would make a blank layer.
    if (source->renderStyle().fill.kind() == FillKind::none || source->renderPart() != LayerRenderPart::full ||
        !fillDrawsInk)
        return false;
    // Both keep the styling, so they place, select and cut the same drawing, and each draws its part of it; as one
    // drawing group they go on sharing it.
    const platform::Uuid group = source->drawingGroup().value_or(platform::Uuid::random());
    return perform(
        source, 1,
        [&] {
            editor_.setRenderPart(source, LayerRenderPart::outline);
            editor_.setDrawingGroup(source, group);
        },
        [&](LayerAttributes& layer, std::size_t) {
            layer.renderPart = LayerRenderPart::fill;
            layer.drawingGroup = group;
        });
}

// Deals the elements into `count` classes and gives each kept class a layer, the first staying
// with the source. An empty `kept` keeps all classes; otherwise it must be sorted ascending for
// the binary search. The deal goes by `count` even when classes are left out: with 4 classes and 0
// and 2 kept, the layers hold residues 0 and 2 of 4, and no layer takes 1 and 3.
bool LayerSplitter::splitIntoClasses(const LayerPtr& source, std::int64_t count,
                                     std::optional<std::uint64_t> randomSeed, std::span<const std::int64_t> kept) {
    if (count < 2)
        return false;
    std::vector<std::int64_t> classes;
    for (std::int64_t c = 0; c < count; ++c)
        if (kept.empty() || std::ranges::binary_search(kept, c))
            classes.push_back(c);
    if (classes.size() < 2)
        return false;
    const std::size_t newLayers = classes.size() - 1;
    const auto* doodles = isPatternOf(*source, PatternKind::doodles) ? patternConfig<DoodlesConfig>(*source) : nullptr;
    const TextConfig* text = doodles ? nullptr : source->body().text();
    const auto* jigsaw =
        doodles || text || !isPatternOf(*source, PatternKind::jigsaw) ? nullptr : patternConfig<JigsawConfig>(*source);
    // Shared by the bodies that record their class in their own settings. `makeBody` wraps a
    // copy's settings, and `storeSource` puts the source's through the editor. Both start from the
    // unsplit `config` and differ only in the class.
    const auto configSplit = [&](const auto& config, auto makeBody, auto storeSource) {
        const auto deal =
            composedDeal(count, randomSeed, config.splitClassCount, config.splitResidue, config.splitRandomSeed);
        if (!deal)
            return false;
        return perform(
            source, newLayers,
            [&] {
                auto own = config;
                recordClass(own, *deal, classes[0]);
                storeSource(std::move(own));
            },
            [&](LayerAttributes& layer, std::size_t j) {
                auto dealt = config;
                recordClass(dealt, *deal, classes[j + 1]);
                layer.body = makeBody(std::move(dealt));
            });
    };
    if (doodles || jigsaw) {
        const PatternKind kind = source->body().pattern()->kind;
        const auto patternBody = [kind](auto config) {
            return LayerBody(kind, std::make_shared<decltype(config)>(std::move(config)));
        };
        const auto storePattern = [this, &source](auto config) {
            editor_.setPatternConfig(source, std::make_shared<decltype(config)>(std::move(config)));
        };
        return doodles ? configSplit(*doodles, patternBody, storePattern)
                       : configSplit(*jigsaw, patternBody, storePattern);
    }
    if (text) {
        return configSplit(
            *text, [](TextConfig config) { return LayerBody(std::move(config)); },
            [this, &source](TextConfig config) { editor_.setTextConfig(source, std::move(config)); });
    }
    // All other bodies record their class in the layer's interleave selection, under the same
    // rules for composing with a class already held.
    const std::optional<LayerInterleaveSelection>& held = source->interleaveSelection();
    const auto deal = held ? composedDeal(count, randomSeed, held->cycleLength, held->residue, held->randomSeed)
                           : composedDeal(count, randomSeed, std::nullopt, 0, std::nullopt);
    if (!deal)
        return false;
    const auto selection = [&deal](std::int64_t c) {
        return LayerInterleaveSelection{
            .cycleLength = deal->cycle, .residue = deal->residue(c), .randomSeed = deal->seed};
    };
    return perform(
        source, newLayers, [&] { editor_.setInterleaveSelection(source, selection(classes[0])); },
        [&](LayerAttributes& layer, std::size_t j) { layer.interleaveSelection = selection(classes[j + 1]); });
}

// Splits a pattern layer in two, with one set of settings for each. The source must have a pattern
// body, which callers have established by finding its settings. The new layer keeps the pattern's
// kind.
bool LayerSplitter::splitConfig(const LayerPtr& source, PatternConfigPtr sourceConfig, PatternConfigPtr newConfig) {
    const PatternKind kind = source->body().pattern()->kind;
    return perform(
        source, 1, [&] { editor_.setPatternConfig(source, sourceConfig); },
        [&](LayerAttributes& layer, std::size_t) { layer.body = LayerBody(kind, newConfig); });
}

// Splits the contour levels in two below level k. Of 10 levels with no range held, a threshold of
// 4.4 gives k = 4: the source keeps 0 to 3 and the new layer 4 to 9.
bool LayerSplitter::splitByLevel(const LayerPtr& source, double threshold) {
    const auto* config = patternConfig<ContourFieldConfig>(*source);
    if (!config || config->levelCount < 2)
        return false;
    const std::int64_t top = config->levelCount - 1;
    platform::ClosedRange<std::int64_t> held =
        config->levelIndexRange.value_or(platform::ClosedRange<std::int64_t>{0, top});
    // A stored range may reach past the present levels: 3 to 9 becomes 3 to 4 when there are 5.
    // Only then does its length tell whether two levels are left to divide.
    held = {std::clamp<std::int64_t>(held.lower, 0, top), std::clamp<std::int64_t>(held.upper, 0, top)};
    if (held.upper - held.lower < 1)
        return false;
    const std::int64_t k = nearestWithin(threshold, held.lower + 1, held.upper);
    auto lower = copied(*config);
    lower->levelIndexRange = platform::ClosedRange<std::int64_t>{held.lower, k - 1};
    auto upper = copied(*config);
    upper->levelIndexRange = platform::ClosedRange<std::int64_t>{k, held.upper};
    return splitConfig(source, lower, upper);
}

// Splits the held share of the cell area range in two, no stored range meaning 0 to 1. The source
// gets the lower half, and both halves store the cut as a bound.
bool LayerSplitter::splitByCellArea(const LayerPtr& source, double threshold) {
    const auto* config = patternConfig<CellularFieldConfig>(*source);
    if (!config)
        return false;
    const auto held = config->cellAreaRange.value_or(platform::ClosedRange<double>{0, 1});
    const auto cut = split_availability::rankCut(threshold, held);
    if (!cut)
        return false;
    auto lower = copied(*config);
    lower->cellAreaRange = platform::ClosedRange<double>{held.lower, *cut};
    auto upper = copied(*config);
    upper->cellAreaRange = platform::ClosedRange<double>{*cut, held.upper};
    return splitConfig(source, lower, upper);
}

bool LayerSplitter::splitByTileOrientation(const LayerPtr& source) {
    const auto* config = patternConfig<TruchetConfig>(*source);
    // A layer already filtered to one orientation has nothing left to divide.
    if (!config || config->orientationFilter)
        return false;
    auto lower = copied(*config);
    lower->orientationFilter = 0;
    auto upper = copied(*config);
    upper->orientationFilter = 1;
    return splitConfig(source, lower, upper);
}

// Works as `splitByCellArea` does, on the range of radius ranks: the source keeps the part below
// the cut.
bool LayerSplitter::splitByPackingSize(const LayerPtr& source, double threshold) {
    const auto* config = patternConfig<GeometricPackingConfig>(*source);
    if (!config)
        return false;
    const auto held = config->radiusRankRange.value_or(platform::ClosedRange<double>{0, 1});
    const auto cut = split_availability::rankCut(threshold, held);
    if (!cut)
        return false;
    auto lower = copied(*config);
    lower->radiusRankRange = platform::ClosedRange<double>{held.lower, *cut};
    auto upper = copied(*config);
    upper->radiusRankRange = platform::ClosedRange<double>{*cut, held.upper};
    return splitConfig(source, lower, upper);
}

// Splits the bracket depths in two below depth k, `maxDepth` being the deepest. With a `maxDepth`
// of 4, no range held and a threshold of 9, k is held to 3: the source keeps 0 to 2, the new layer
// 3 to 4. A `maxDepth` below 2 would leave no valid k.
bool LayerSplitter::splitByGeneration(const LayerPtr& source, double threshold, std::int64_t maxDepth) {
    const auto* config = patternConfig<LSystemConfig>(*source);
    if (!config || maxDepth < 2)
        return false;
    platform::ClosedRange<std::int64_t> held =
        config->bracketDepthRange.value_or(platform::ClosedRange<std::int64_t>{0, maxDepth});
    held = {std::clamp<std::int64_t>(held.lower, 0, maxDepth), std::clamp<std::int64_t>(held.upper, 0, maxDepth)};
    if (held.upper - held.lower < 1)
        return false;
    // Without a held selection the deepest class stays with the new layer, k lying in 1...D - 1.
    const std::int64_t hi = config->bracketDepthRange ? held.upper : maxDepth - 1;
    const std::int64_t k = nearestWithin(threshold, held.lower + 1, hi);
    auto lower = copied(*config);
    lower->bracketDepthRange = platform::ClosedRange<std::int64_t>{held.lower, k - 1};
    auto upper = copied(*config);
    upper->bracketDepthRange = platform::ClosedRange<std::int64_t>{k, held.upper};
    return splitConfig(source, lower, upper);
}

bool LayerSplitter::splitByCityscapeElement(const LayerPtr& source) {
    const DocumentProperties& page = editor_.document()->model().page;
    return splitByCityscapeElement(source, split_availability::drawnCityscapeElements(
                                               source->attributes(), page.drawableRect(), page.pageRect().center()));
}

// Gives each drawn group of elements its own layer. `drawnGroups` only filters: the order comes
// from `elementGroups`, whose first remaining group stays with the source.
bool LayerSplitter::splitByCityscapeElement(const LayerPtr& source, const std::vector<CityscapeElement>& drawnGroups) {
    const auto* city = isPatternOf(*source, PatternKind::cityscape) ? patternConfig<CityscapeConfig>(*source) : nullptr;
    if (!city)
        return false;
    std::vector<CityscapeElement> groups = CityscapeEngine::elementGroups(*city);
    std::erase_if(groups,
                  [&](CityscapeElement group) { return std::ranges::find(drawnGroups, group) == drawnGroups.end(); });
    const std::vector<LayerPtr>& layers = editor_.document()->model().layers;
    const auto found =
        std::ranges::find_if(layers, [&source](const LayerPtr& each) { return each->id() == source->id(); });
    // The source's place is looked up here because `performNamed`, unlike `perform`, relies on the
    // index it is given.
    if (groups.size() < 2 || found == layers.end())
        return false;
    // One name per group, the source's included, so that `names` and `groups` run in step; the
    // callbacks below rely on it.
    std::vector<std::string> names;
    for (const CityscapeElement group : groups)
        names.push_back(source->name() + " " + platform::lowercased(localizedString(cityscapeGroupNameKey(group))));
    // Each call filters a fresh copy, so the layers share no settings object and `city` stays as
    // it is.
    const auto ofGroup = [city](CityscapeElement group) {
        auto filtered = copied(*city);
        filtered->elementFilter = group;
        return filtered;
    };
    return performNamed(
        source, static_cast<std::size_t>(found - layers.begin()), names,
        [&] { editor_.setPatternConfig(source, ofGroup(groups.front())); },
        [&](LayerAttributes& layer, std::size_t j) {
            layer.body = LayerBody(PatternKind::cityscape, ofGroup(groups[j + 1]));
        });
}

}  // namespace penloom
