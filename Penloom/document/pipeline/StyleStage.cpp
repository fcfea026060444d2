#include "Penloom/document/pipeline/StyleStage.h"

#include "Penloom/engines/PathFitting.h"

namespace penloom {
using platform::CancellationToken;
using platform::Path;

LayerStyling LayerStyling::of(const LayerAttributes& layer) {
    if (layer.body.type() == LayerType::calibration)
        return {.bakedShape = layer.bakedShape};
    return {layer.bakedShape, layer.renderStyle, layer.renderPart};
}

Path LayerStyling::apply(Path path, const LayerBody& body, const CancellationToken& cancellation) const {
    const bool decorationOnly = renderPart == LayerRenderPart::decoration;
    const bool wholePath = body.type() == LayerType::text;
    return renderStyle.apply(bakedShape.apply(std::move(path)), decorationOnly, wholePath, cancellation);
}

Path computeStyledPath(Path enginePath, const EngineKey& source, const LayerStyling& styling,
                       const CancellationToken& cancellation) {
    if (styling.isIdentity())
        return enginePath;
    if (!source.body.scalesToFit())
        return styling.apply(std::move(enginePath), source.body, cancellation);
    if (styling.renderPart == LayerRenderPart::full)
        return fitPath(styling.apply(std::move(enginePath), source.body, cancellation), source.rect);

    const LayerStyling full{styling.bakedShape, styling.renderStyle};
    const platform::Rect fullBounds = full.apply(enginePath, source.body, cancellation).boundingBox();
    return fitPath(styling.apply(std::move(enginePath), source.body, cancellation), fullBounds, source.rect);
}

}  // namespace penloom
