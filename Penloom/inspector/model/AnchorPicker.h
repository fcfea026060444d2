#pragma once

#include "Penloom/document/layer/PositionAnchor.h"

#include <array>
#include <optional>
#include <string_view>

namespace penloom {

/// The three-by-three grid of anchors: which cell is selected, which is under the pointer, and how each is drawn.
/// The picker only reports clicks; its owner decides what counts as selected.
struct AnchorPicker {
    /// The cells row by row, from the top left.
    static constexpr std::array<PositionAnchor, 9> kCells = {
        PositionAnchor::topLeft,    PositionAnchor::top,    PositionAnchor::topRight,
        PositionAnchor::left,       PositionAnchor::center, PositionAnchor::right,
        PositionAnchor::bottomLeft, PositionAnchor::bottom, PositionAnchor::bottomRight};
    /// The accessible name of the whole grid.
    static constexpr std::string_view kAlignLabelKey = "Inspector.Style.alignLabel";

    std::optional<PositionAnchor> selected;
    std::optional<PositionAnchor> hovered;

    /// The localisation key of a cell's tool tip and accessible name.
    [[nodiscard]] static std::string_view titleKey(PositionAnchor anchor);
    /// The cell's anchor at a row and column, each from 0 to 2.
    [[nodiscard]] static PositionAnchor cell(int row, int column);

    [[nodiscard]] bool isSelected(PositionAnchor anchor) const { return selected == anchor; }
    /// Whether the dot takes the accent colour: selected or hovered.
    [[nodiscard]] bool isActive(PositionAnchor anchor) const { return isSelected(anchor) || hovered == anchor; }
    /// The accent's opacity behind the cell: 0.25 selected, else 0.15 hovered, else 0.
    [[nodiscard]] double highlightOpacity(PositionAnchor anchor) const;
};

}  // namespace penloom
