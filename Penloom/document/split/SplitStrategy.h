#pragma once

#include "Penloom/document/layer/Layer.h"
#include "Penloom/engines/shapes/CityscapeParameters.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace penloom {

/// A way to split a layer into several; `none` stands for no split.
enum class SplitStrategy {
    none,
    byPosition,
    byOutline,
    moveFill,
    interleave,
    random,
    bySection,
    byLevel,
    bySpiralArm,
    byCellArea,
    byTileOrientation,
    byPackingSize,
    byGeneration,
    byCityscapeElement,
    byRing
};
constexpr auto caseNames(SplitStrategy) {
    return platform::nameTable("none", "byPosition", "byOutline", "moveFill", "interleave", "random", "bySection",
                               "byLevel", "bySpiralArm", "byCellArea", "byTileOrientation", "byPackingSize",
                               "byGeneration", "byCityscapeElement", "byRing");
}

/// The localisation key of a strategy's title, "Inspector.Pattern.splitStrategyByPosition".
[[nodiscard]] std::string splitStrategyTitleKey(SplitStrategy strategy);

/// What a layer offers to split by. All of it is computed from the layer and what is measured on its path: the
/// subpaths of the engine's path, the deepest bracket nesting of an L-system and whether its fill draws ink.
namespace split_availability {

/// The separable pieces: the characters other than white space of a text, the pieces of a jigsaw, else `measured`.
[[nodiscard]] std::int64_t subpathCount(const Layer& layer, std::int64_t measured);
/// The levels of a contour field.
[[nodiscard]] std::optional<std::int64_t> contourLevelCount(const Layer& layer);
/// The rings of a ring-based pattern, its centre counted.
[[nodiscard]] std::optional<std::int64_t> ringCount(const Layer& layer);
/// The element classes that a cityscape drawing all of them holds, in drawing order, `all` left out.
[[nodiscard]] std::vector<CityscapeElement> cityscapeElements(const Layer& layer);
/// The ink that a layer's class needs to be worth a layer of its own with a pen of `penWidthMM`, in points: twice the
/// pen's width; less is a scrap under the pen.
[[nodiscard]] double leastInkWorthAPen(double penWidthMM);
/// The length of the strokes of `path`, curves by their chords, in points.
[[nodiscard]] double drawnLength(const platform::Path& path);
/// Whether a layer's class that draws `drawn` on the page, with a pen of `penWidthMM`, is worth a layer of its own:
/// a stroke of ink (`drawsInk`) and, in all, at least `leastInkWorthAPen`.
[[nodiscard]] bool drawsInkWorthAPen(const platform::Path& drawn, double penWidthMM);
/// The classes, ascending, that a seeded deal of `elements` subpaths into `classes` classes, as a layer's interleave
/// selection deals them, gives a subpath at least.
[[nodiscard]] std::vector<std::int64_t> dealtClasses(std::int64_t elements, std::int64_t classes, std::uint64_t seed);
/// The classes, ascending, that a seeded random split of `layer` into `classes` classes gives something to draw where
/// its configuration deals the elements: a puzzle its drawn pieces, a text its characters; none for another layer.
[[nodiscard]] std::optional<std::vector<std::int64_t>> configDealtClasses(const Layer& layer, std::int64_t elements,
                                                                          std::int64_t classes, std::uint64_t seed);
/// The length of each subpath of `path`, curves by their chords, taken to paper by `scale`, in points.
[[nodiscard]] std::vector<double> subpathLengths(const platform::Path& path, double scale);
/// Of the classes into which a layer that deals its own subpaths (no held class, doodles, text or puzzle) deals them,
/// in turn or by `seed`, those whose subpaths of `lengths` (`subpathLengths`, one a subpath) are worth a pen: a
/// stroke longer than the pen's dot and, in all, `leastInkWorthAPen`; ascending. None for another layer, or while the
/// lengths are not known.
[[nodiscard]] std::optional<std::vector<std::int64_t>> inkedClasses(const Layer& layer,
                                                                    const std::vector<double>& lengths,
                                                                    std::int64_t classes,
                                                                    std::optional<std::uint64_t> seed);
/// The classes, ascending, that a seeded random split of `layer`'s `elements` into `classes` classes gives something to
/// draw, where that is known without drawing: by its subpaths (those worth a pen, where their `lengths` are known),
/// its puzzle pieces or its characters; none where a held class is dealt again or the doodles are.
[[nodiscard]] std::optional<std::vector<std::int64_t>> randomDealtClasses(const Layer& layer, std::int64_t elements,
                                                                          std::int64_t classes, std::uint64_t seed,
                                                                          const std::vector<double>& lengths = {});
/// The fractions at which a position split of a layer whose figure's strokes run `drawnLengthPt` with a pen of
/// `penWidthMM` leaves each side ink worth a pen, with room for what its style leaves out, within 0.0001...0.9999;
/// none when no fraction does.
[[nodiscard]] std::optional<platform::ClosedRange<double>> positionCuts(double drawnLengthPt, double penWidthMM);
/// Of `cityscapeElements`, those whose strokes are worth a pen (`drawsInkWorthAPen`) where the layer draws them on
/// the page: a group hidden behind the buildings or beyond the page's margins is left out.
[[nodiscard]] std::vector<CityscapeElement>
drawnCityscapeElements(const LayerAttributes& layer, const platform::Rect& drawableRect, platform::Point pageCenter);
/// The deal of a class split that a share already holds: by its interleave selection, or by the doodle, piece or
/// character classes of its configuration.
struct HeldClass {
    std::int64_t cycle = 0;
    std::optional<std::uint64_t> seed;
};
/// None when the layer holds no class of two or more.
[[nodiscard]] std::optional<HeldClass> heldClass(const Layer& layer);
/// The copies that the layer's nested outlines draw, in order; none without nested outlines of two copies or more.
[[nodiscard]] std::vector<std::int64_t> drawnOutlineCopies(const Layer& layer);
/// The rank selection that a cell-area or packing-size split of the layer divides: the one it holds, 0...1 when it
/// holds none; none for a layer of another kind.
[[nodiscard]] std::optional<platform::ClosedRange<double>> rankSelection(const Layer& layer);
/// The cut of the rank selection `held` at `threshold`, held to 0.05...0.95; none when it leaves nothing on one side.
[[nodiscard]] std::optional<double> rankCut(double threshold, const platform::ClosedRange<double>& held);
/// A threshold that cuts `held`: `preferred` when it does, else the middle of those that do; none when none does.
[[nodiscard]] std::optional<double> cuttingThreshold(double preferred, const platform::ClosedRange<double>& held);
/// Whether a generation split of an L-system of deepest nesting `maxDepth` can cut what the layer draws: two depths
/// at least of those it selects.
[[nodiscard]] bool hasGenerationsToSplit(const Layer& layer, std::int64_t maxDepth);
/// The thresholds at which a generation split of an L-system of deepest nesting `maxDepth`, which draws steps at
/// `drawingDepths` (ascending), leaves each of its two layers a step to draw, lowest to highest; none when no threshold
/// does. The thresholds are those that `LayerSplitter::splitByGeneration` takes.
[[nodiscard]] std::optional<platform::ClosedRange<std::int64_t>>
generationCuts(const Layer& layer, std::int64_t maxDepth, std::span<const std::int64_t> drawingDepths);
/// The threshold nearest `preferred` at which a generation split of an L-system of deepest nesting `maxDepth`, which
/// draws steps at `drawingDepths` (ascending), leaves each of its two layers a step to draw; none when no threshold
/// does. The thresholds are those that `LayerSplitter::splitByGeneration` takes.
[[nodiscard]] std::optional<std::int64_t> generationCut(const Layer& layer, std::int64_t maxDepth,
                                                        std::span<const std::int64_t> drawingDepths, double preferred);
/// Whether the fill of `layer`, whose engine draws `enginePath`, puts ink worth a pen on the page, as the layer of the
/// fill alone that `moveFill` makes draws it: strokes longer than the pen's dot (`drawsInk`) where the layer lies, in
/// all at least `leastInkWorthAPen`. False without a fill, for a layer that draws its fill alone already, and for one
/// whose path range holds no ink of its outline. A fill draws nothing of open strokes, nor for a share of a split whose
/// outlines its strokes do not go with. Only the fill is drawn, and nothing at all without a closed shape to fill. Any
/// thread; false once cancelled.
[[nodiscard]] bool fillDrawsInk(const LayerAttributes& layer, const platform::Path& enginePath,
                                const platform::Rect& drawableRect, platform::Point pageCenter,
                                const platform::CancellationToken& cancellation = platform::CancellationToken::never());
/// As `fillDrawsInk` of a layer as it stands: with its last engine path while it is not working, else with its
/// engine's, drawn at once.
[[nodiscard]] bool fillDrawsInk(const Layer& layer, const platform::Rect& drawableRect, platform::Point pageCenter);
/// The stretch of the path range's measure that what the layer draws takes: 0...1 for a layer that draws all of its
/// drawing; for one that draws a part of its drawing styled in full, that part's (`partStretch`), as the layer
/// delivered it, or drawn at once while the layer is working or before it has delivered.
[[nodiscard]] platform::ClosedRange<double> partStretch(const Layer& layer, const platform::Rect& drawableRect,
                                                        platform::Point pageCenter);
/// The fraction of the layer's path range up to which it draws `inkFraction` of its own ink there, its strokes taking
/// `stretch` of the range's measure. `inkFraction` itself where they take none of the range.
[[nodiscard]] double rangeFraction(const Layer& layer, const platform::ClosedRange<double>& stretch,
                                   double inkFraction);
/// Where the pattern's cycles end along what the layer draws, its strokes taking `stretch` of the path range's measure:
/// fractions of the path range, strictly between 0 and 1, that leave some of the layer's own strokes on either side.
/// The cycles are those of the figure's outline; a layer that draws the fill of its drawing styled in full has none.
[[nodiscard]] std::vector<double> sectionBoundaries(const Layer& layer, const platform::ClosedRange<double>& stretch);

/// What is measured of a layer that draws a part of its drawing styled in full (`drawsPartOfFullDrawing`) for the
/// splits that it offers, which must leave each share some of that part's ink.
struct PartMeasures {
    std::optional<platform::ClosedRange<double>> stretch;  ///< As `partStretch`; none until measured.
    /// The strategies, other than the splits along the path, whose split with the section's first values leaves each
    /// share a stroke of ink.
    std::vector<SplitStrategy> inkedSplits;

    bool operator==(const PartMeasures&) const = default;
};

/// As `fillDrawsInk`, answered at once from the parts of its drawing that the layer has drawn for its values as they
/// are (`Layer::drawnParts`); none while they are not there.
[[nodiscard]] std::optional<bool> fillDrawsInkAsDrawn(const Layer& layer, const platform::Rect& drawableRect,
                                                      platform::Point pageCenter);
/// The offered strategies, `none` and `byPosition` first, then the others in a fixed order; never one twice. A strategy
/// is offered only where it can split what the layer draws: a class split where it can deal the held class again (in
/// turn when that was dealt in turn, never at random), a classification split where the selection held leaves two
/// classes to part, `moveFill` where the fill draws ink (`fillDrawsInk`), `byGeneration` where a threshold leaves both
/// layers a step to draw at the measured `lSystemDrawingDepths`, `byCityscapeElement` where two of the measured
/// `cityscapeGroups` (`drawnCityscapeElements`) draw, when they are given. With `part`, a layer that draws a part of
/// its drawing styled in full offers `bySection` where `sectionBoundaries` finds a boundary in its stretch, and the
/// others only where `part` has found their shares inked and its path range is whole, as each share measures the
/// range on its own drawing; without `part`, it offers what a layer drawing all of it would.
[[nodiscard]] std::vector<SplitStrategy> strategies(const Layer& layer, std::int64_t measuredSubpaths,
                                                    std::int64_t lSystemMaxDepth, bool fillDrawsInk = true,
                                                    const std::vector<std::int64_t>* lSystemDrawingDepths = nullptr,
                                                    const std::vector<CityscapeElement>* cityscapeGroups = nullptr,
                                                    const PartMeasures* part = nullptr);

}  // namespace split_availability
}  // namespace penloom
