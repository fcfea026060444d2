#include "Penloom/document/pipeline/StyleStage.h"

#include "Penloom/engines/PathFitting.h"
#include "platform/graphics/Angle.h"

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

    const LayerStyling unbaked{.renderStyle = styling.renderStyle, .renderPart = styling.renderPart};
    const LayerStyling full{.renderStyle = styling.renderStyle};
    platform::Rect figure;
    if (source.selectsPartOfFigure())
        figure = full.apply(computeEnginePath(source.wholeFigure(), cancellation), source.body, cancellation)
                     .boundingBox();
    else if (styling.renderPart == LayerRenderPart::decoration)
        figure = full.apply(enginePath, source.body, cancellation).boundingBox();
    Path styled = unbaked.apply(std::move(enginePath), source.body, cancellation);
    if (styling.renderPart == LayerRenderPart::full && !source.selectsPartOfFigure())
        figure = styled.boundingBox();
    Path fitted = fitPath(std::move(styled), figure, source.rect);
    const LayerBakedShape& shape = styling.bakedShape;
    if (shape.isIdentity() || figure.isEmpty())
        return shape.apply(std::move(fitted));
    const auto turn = platform::AffineTransform::rotation(platform::toRadians(shape.rotationDegrees));
    fitted.transform(turn.scaled(shape.scale, shape.scale).about(source.rect.center()));
    return fitted;
}

}  // namespace penloom
