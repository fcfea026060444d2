#pragma once

#include "Penloom/document/split/SplitShares.h"
#include "Penloom/inspector/model/SplitPreviewControl.h"

namespace penloom {

/// What a split button does.
enum class SplitAction {
    splitByPosition,
    splitByOutline,
    splitAllOutlines,
    moveFill,
    splitInterleaved,
    splitRandomly,
    splitBySection,
    splitAllSections,
    splitByLevel,
    splitBySpiralArms,
    splitByCellArea,
    splitByTileOrientation,
    splitByPackingSize,
    splitByGeneration,
    splitByCityscapeElement,
    splitByRings
};
/// The classes that the interleave, random and spiral-arm splits make of `subpaths` elements; their buttons name the
/// same.
[[nodiscard]] std::int64_t interleaveClasses(const SplitControls& controls);
[[nodiscard]] std::int64_t randomClasses(const SplitControls& controls, std::int64_t subpaths);
[[nodiscard]] std::int64_t spiralArms(const SplitControls& controls, std::int64_t subpaths);

/// The split positions at which each side of the layer draws ink worth a pen, with the length measured in
/// `controls`; 0.0001...0.9999 while that is not known; none when no position does.
[[nodiscard]] std::optional<platform::ClosedRange<double>> positionCuts(const Layer& layer,
                                                                        const SplitControls& controls);

/// Where the section splits along the layer's path, as fractions of its path range: the cycles that end along what
/// it draws, its part's stretch taken from `controls`; none for a layer of a part whose stretch is not measured yet.
[[nodiscard]] std::vector<double> sectionFractions(const Layer& layer, const SplitControls& controls);

/// The split that `action` runs with the section's values `controls`, the layer having `subpaths` separable pieces;
/// Move Fill with what was measured of the fill (none: not yet known, no split). With the `page` the layer lies on, a
/// class split of a styled layer draws each class there first and makes no layer of one that draws no ink.
[[nodiscard]] SplitOperation splitOperation(SplitAction action, const SplitControls& controls, std::int64_t subpaths,
                                            std::optional<bool> fillDrawsInk = std::nullopt,
                                            std::optional<DocumentProperties> page = std::nullopt);

/// The action of a strategy's first button; none for `none`.
[[nodiscard]] std::optional<SplitAction> firstAction(SplitStrategy strategy);

}  // namespace penloom
