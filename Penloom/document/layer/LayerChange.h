#pragma once

namespace penloom {

/// What has changed about a layer: one of its attributes, or what is derived from them.
enum class LayerChange {
    name,
    isVisible,
    body,
    presetIndex,
    stroke,
    transform,
    renderStyle,
    plotterSpeed,
    negativeMasks,
    pathRange,
    renderPart,
    bakedShape,
    interleaveSelection,
    drawingGroup,
    previewSplit,
    geometry,  ///< A background result has arrived or was dropped; views that draw the layer ask again.
    isWorking  ///< `isWorking` or `isCatchingUp`.
};

}  // namespace penloom
