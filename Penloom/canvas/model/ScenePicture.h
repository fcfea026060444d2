#pragma once

#include "Penloom/canvas/model/CanvasScene.h"
#include "Penloom/canvas/model/StrokePictureCache.h"

namespace penloom {

/// Asks for the picture of `view`, which shows the strokes that `scene` gave last, as the canvas does for every frame.
/// A layer that computes the last value of a drag has the processors to itself. Where the layers and the picture share
/// `oneProcessor`, a layer that delivers while a newer value waits holds that value back until the picture of what it
/// delivered is drawn: shared with the next value's engine, the picture would take twice as long, and a drag whose
/// pictures cost about as much as its drawings would show nothing while it moves.
void prepareScenePicture(CanvasScene& scene, StrokePictureCache& pictures, const StrokeView& view,
                         platform::Size pageSize, bool oneProcessor);

}  // namespace penloom
