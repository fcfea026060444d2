#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/document/pipeline/AsyncMemo.h"
#include "Penloom/document/split/SplitStrategy.h"

#include <cstdint>
#include <functional>

namespace penloom {

/// The numeric parameters of the split section, one per strategy that has one.
enum class SplitParameter {
    fraction,
    outlineSplitIndex,
    interleaveCycle,
    randomClassCount,
    sectionSplitIndex,
    levelSplitThreshold,
    spiralArmCount,
    cellAreaThreshold,
    packingSizeThreshold,
    generationThreshold
};

/// What the split section holds while it shows a layer. Count-like parameters are doubles, as their controls edit them.
struct SplitControls {
    SplitStrategy strategy = SplitStrategy::none;
    double fraction = 0.5;
    double outlineSplitIndex = 1;
    double interleaveCycle = 2;
    double randomClassCount = 2;
    std::uint64_t randomSeed = 0;
    std::int64_t cachedSubpathCount = 0;
    double sectionSplitIndex = 1;
    double levelSplitThreshold = 1;
    double spiralArmCount = 8;
    double cellAreaThreshold = 0.5;
    double packingSizeThreshold = 0.5;
    double generationThreshold = 1;
    std::int64_t cachedLSystemMaxDepth = 0;
    std::vector<std::int64_t> cachedLSystemDrawingDepths;  ///< Where the expanded L-system draws steps, ascending.
    bool cachedFillDrawsInk = false;  ///< As `split_availability::fillDrawsInk`, measured in the background.
    /// The element groups of a cityscape whose strokes are worth a pen on the page, as
    /// `split_availability::drawnCityscapeElements` measures them.
    std::vector<CityscapeElement> cachedCityscapeGroups;
    /// The length of the figure's strokes as the layer places them (`split_availability::drawnLength`); 0 unknown.
    double cachedDrawnLengthPt = 0;
    /// The length of each of the figure's subpaths as the layer places them (`split_availability::subpathLengths`);
    /// none while unknown.
    std::vector<double> cachedSubpathLengthsPt;
    /// For a layer that draws a part of its drawing styled in full: its stretch, and the splits whose shares each draw
    /// some of its part, measured in the background.
    split_availability::PartMeasures cachedPart;

    [[nodiscard]] double value(SplitParameter parameter) const;
    [[nodiscard]] double& value(SplitParameter parameter);
    bool operator==(const SplitControls&) const = default;
};

/// The strategy whose preview a parameter tunes.
[[nodiscard]] SplitStrategy strategyOf(SplitParameter parameter);

/// The integer nearest to `value`, halves away from zero; 0 for a value that is not finite.
[[nodiscard]] std::int64_t nearestCount(double value);

/// Keeps a layer's split preview in step with the split section's strategy and parameters, the counts that the
/// section reads from the layer's path, and the parameters within what the layer allows.
///
/// It holds the controls of one layer: shown another layer, it clears the old layer's preview and starts afresh, so
/// nothing of one layer's split carries over to the next. It never records an undo step. Main thread only.
class SplitPreviewControl {
public:
    using SeedSource = std::function<std::uint64_t()>;

    /// Emitted when the strategies on offer may have changed while the layer did not: whether its fill draws ink,
    /// which styles the layer in the background, is known.
    platform::Signal<> offerChanged;

    /// `seeds` draws the random split's seeds; by default from the system's random source.
    SplitPreviewControl(DocumentEditor& editor, LayerPtr layer, SeedSource seeds = {});
    SplitPreviewControl(const SplitPreviewControl&) = delete;
    SplitPreviewControl& operator=(const SplitPreviewControl&) = delete;

    [[nodiscard]] const LayerPtr& layer() const noexcept { return layer_; }
    [[nodiscard]] DocumentEditor& editor() const noexcept { return editor_; }
    [[nodiscard]] const SplitControls& controls() const noexcept { return controls_; }

    /// Shows the split of another layer: the old one's preview is cleared and the controls start as new. The same
    /// layer keeps them.
    void showLayer(LayerPtr layer);

    /// @name What the user sets. Each previews the chosen strategy; switching to `random` draws a new seed. A
    /// generation threshold is held to those at which both layers draw a step (`split_availability::generationCuts`).
    /// @{
    void setStrategy(SplitStrategy strategy);
    void setParameter(SplitParameter parameter, double value);
    /// @}

    /// @name What the section hears of
    /// @{
    /// Coming on screen measures the counts; it sets no preview.
    void appeared();
    /// Leaving the screen clears the preview, and none is shown again until the section comes back.
    void disappeared();
    /// A change of the layer: counts, the strategy and the parameters follow it.
    void layerChanged(LayerChange change);
    /// @}

    /// Whether the layer's fill draws ink (`split_availability::fillDrawsInk`) as the layer stands, where that is known
    /// without measuring: none while it is being measured.
    [[nodiscard]] std::optional<bool> measuredFillDrawsInk() const;

    /// For a layer that draws a part of its drawing styled in full, whether the split of `strategy` with the section's
    /// first values leaves each share some of the part's ink, where that was measured for the layer as it is; none
    /// where it was not.
    [[nodiscard]] std::optional<bool> measuredSplitDrawsInk(SplitStrategy strategy) const;

    /// The offered strategies, measured with the cached counts, or with `subpathCount` in their place.
    [[nodiscard]] std::vector<SplitStrategy> availableStrategies() const;
    [[nodiscard]] std::vector<SplitStrategy> availableStrategies(std::int64_t subpathCount) const;
    /// The layer's separable pieces, with the cached subpath count.
    [[nodiscard]] std::int64_t subpathCount() const;
    /// The split positions at which each side draws ink worth a pen, with the measured length; 0.0001...0.9999 while
    /// that is not known; none when no position does.
    [[nodiscard]] std::optional<platform::ClosedRange<double>> positionCuts() const;
    /// The classes that the random split makes of the layer's elements, at least 2 and at most 24.
    [[nodiscard]] std::int64_t randomClassCount() const;
    /// Of the random split's classes, those that its seeded deal gives an element, ascending: all of them where that
    /// is not known (`dealtClassesOfRandomSplit`).
    [[nodiscard]] std::vector<std::int64_t> randomClassesDealt() const;

    /// The preview that `strategy` shows with the current parameters; none when its condition fails.
    [[nodiscard]] std::optional<LayerSplitPreview> previewFor(SplitStrategy strategy) const;
    /// Shows `previewFor` on the layer; nothing while the section is off screen.
    void updatePreview(SplitStrategy strategy);
    /// Drops a strategy that is no longer offered at `subpathCount`, keeps every parameter in its range, previews.
    void clampParameters(std::int64_t subpathCount);
    void refreshCachedCounts();
    /// The deepest bracket nesting of the layer's expanded L-system; 0 for another layer.
    [[nodiscard]] std::int64_t lSystemMaxDepth() const;
    /// Back to no strategy, parameters to what suits the layer, a new seed, no preview. The counts stay.
    void reset();
    /// The controls as `reset` leaves them, with the seed that they hold now.
    [[nodiscard]] SplitControls firstControls() const;

private:
    /// What whether a layer's fill draws ink is measured on: the layer and the engine path it delivered last.
    struct FillInkKey {
        LayerAttributes layer;
        SharedPath enginePath;  ///< Compared by identity.
        platform::Rect drawableRect;
        platform::Point pageCenter;

        bool operator==(const FillInkKey&) const = default;
    };

    /// The cell-area and packing-size thresholds at 0.5, or where they split the share that the layer holds, and the
    /// level threshold in the middle of the levels.
    void startRankThresholds();
    /// The level at which a contour field's levels split when the section opens.
    [[nodiscard]] double firstLevelThreshold() const;
    /// Measures the deepest nesting of the L-system and the nestings at which it draws; a change of them starts the
    /// generation threshold in the middle of the depths, or the nearest where both layers draw.
    void measureLSystemDepths();
    /// Measures the element groups of a cityscape that draw on the page, when the layer or the page has changed;
    /// whether they changed.
    bool measureCityscapeGroups();
    /// The classes that the random split's seeded deal gives something to draw, where that is known without drawing
    /// (`split_availability::randomDealtClasses`).
    [[nodiscard]] std::optional<std::vector<std::int64_t>> dealtClassesOfRandomSplit() const;
    /// Draws random seeds until the random split deals each of its classes a subpath, where it deals subpaths, for a
    /// while.
    void holdRandomSeed();
    /// Measures the figure's strokes that the layer last delivered, once it is done drawing.
    void measureDrawnLength();
    /// The layer's expanded L-system; none for another layer.
    [[nodiscard]] std::optional<std::string> lSystemCommands() const;
    /// The generation threshold nearest `preferred` that leaves both layers a step to draw; `preferred` when none does.
    [[nodiscard]] double cuttingGeneration(double preferred) const;
    /// Measures whether the layer's fill draws ink while the section is on screen: at once without a fill, else in
    /// the background once the layer is done drawing, which asking for its engine's path sees to.
    void measureFillInk();
    /// Takes a measurement of the fill that has arrived, when it is the shown layer's as it is.
    void fillInkArrived();
    [[nodiscard]] std::optional<FillInkKey> fillInkKey() const;

    /// The shares that each split with the first values makes of a layer that draws a part of its drawing.
    struct PartSplitsKey {
        DocumentProperties page;
        std::vector<std::pair<SplitStrategy, std::vector<LayerAttributes>>> shares;

        bool operator==(const PartSplitsKey&) const = default;
    };
    /// Measures, for a layer that draws a part of its drawing styled in full, its part's stretch at once and in the
    /// background which of its splits leave each share some of the part's ink, once the layer is done drawing.
    void measurePartSplits();
    /// Takes a measurement of the splits that has arrived, when it is the shown layer's as it is.
    void partSplitsArrived();
    [[nodiscard]] std::optional<PartSplitsKey> partSplitsKey() const;
    [[nodiscard]] std::int64_t measuredSubpaths() const;
    [[nodiscard]] platform::Rect drawableRect() const;
    [[nodiscard]] std::optional<PatternKind> kind() const;

    DocumentEditor& editor_;
    LayerPtr layer_;
    SeedSource seeds_;
    SplitControls controls_;
    std::optional<PatternKind> shownKind_;
    bool isShown_ = true;
    /// A body changed while the layer was computing: the layer's next delivery is measured whatever its count.
    bool isBodyMeasurePending_ = false;
    /// What the cityscape groups were measured on last.
    std::optional<std::pair<LayerAttributes, platform::Rect>> cityscapeKey_;
    AsyncMemo<FillInkKey, bool> fillInk_;
    platform::Connection fillInkConnection_;
    AsyncMemo<PartSplitsKey, std::vector<SplitStrategy>> partSplits_;
    platform::Connection partSplitsConnection_;
};

}  // namespace penloom
