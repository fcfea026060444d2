#include "Penloom/canvas/model/ScenePicture.h"

namespace penloom {

void prepareScenePicture(CanvasScene& scene, StrokePictureCache& pictures, const StrokeView& view,
                         platform::Size pageSize, bool oneProcessor) {
    pictures.holdNewStrokes(scene.isCatchingUpAnyLayer());
    pictures.prepare(view, pageSize);
    // A layer at work holds what waits for the moment it delivers: its picture is asked for only after that.
    const bool drawsNewStrokes = pictures.isDrawingNewStrokes();
    for (const LayerPtr& layer : scene.model().layers)
        layer->holdWaitingWork(oneProcessor && layer->isVisible() && (layer->isWorking() || drawsNewStrokes));
}

}  // namespace penloom
