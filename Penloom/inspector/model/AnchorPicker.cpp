/*
 * Maps the nine anchors to text keys, grid positions and highlight strengths.
 */
#include "Penloom/inspector/model/AnchorPicker.h"

namespace penloom {

std::string_view AnchorPicker::titleKey(PositionAnchor anchor) {
    switch (anchor) {
    case PositionAnchor::topLeft: return "Inspector.Style.positionTopLeft";
    case PositionAnchor::top: return "Inspector.Style.positionTop";
    case PositionAnchor::topRight: return "Inspector.Style.positionTopRight";
    case PositionAnchor::left: return "Inspector.Style.positionLeft";
    case PositionAnchor::center: return "Inspector.Style.positionCenter";
    case PositionAnchor::right: return "Inspector.Style.positionRight";
    case PositionAnchor::bottomLeft: return "Inspector.Style.positionBottomLeft";
    case PositionAnchor::bottom: return "Inspector.Style.positionBottom";
    case PositionAnchor::bottomRight: return "Inspector.Style.positionBottomRight";
    }
    // Reached only by a value outside the enumerators above.
    return {};
}

// Row 1, column 2 gives index 1 * 3 + 2 = 5, the right anchor. The caller must keep both in range,
// for `kCells` is indexed unchecked.
PositionAnchor AnchorPicker::cell(int row, int column) {
    return kCells[static_cast<std::size_t>(row * 3 + column)];
}

double AnchorPicker::highlightOpacity(PositionAnchor anchor) const {
    // Tested first, so a cell both selected and hovered gets 0.25.
    if (isSelected(anchor))
        return 0.25;
    return hovered == anchor ? 0.15 : 0;
}

}  // namespace penloom
