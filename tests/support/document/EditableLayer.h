#pragma once

#include "Penloom/document/layer/Layer.h"

namespace test {

/// A layer that belongs to no document, with its setters open, for tests of the layer itself. A layer of a document
/// changes through `DocumentEditor` alone.
class EditableLayer : public penloom::Layer {
public:
    using Layer::Layer;

    using Layer::selectPattern;
    using Layer::setBakedShape;
    using Layer::setBody;
    using Layer::setInterleaveSelection;
    using Layer::setName;
    using Layer::setNegativeMasks;
    using Layer::setPathRange;
    using Layer::setPatternConfig;
    using Layer::setPlotterSpeed;
    using Layer::setPresetIndex;
    using Layer::setPreviewSplit;
    using Layer::setRenderPart;
    using Layer::setRenderStyle;
    using Layer::setStroke;
    using Layer::setSVGAsset;
    using Layer::setTextConfig;
    using Layer::setTransform;
    using Layer::setVisible;
};

}  // namespace test
