#include "Penloom/document/pipeline/StyleStage.h"

#include "Penloom/engines/PathFitting.h"
#include "platform/graphics/Angle.h"

namespace penloom {
using platform::CancellationToken;
using platform::Path;

namespace {

/// What `LayerBakedShape::apply` does, about another centre.
platform::AffineTransform bakeAbout(const LayerBakedShape& shape, platform::Point centre) {
    const auto turn = platform::AffineTransform::rotation(platform::toRadians(shape.rotationDegrees));
    return turn.scaled(shape.scale, shape.scale).about(centre);
}

}  // namespace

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
    const LayerBakedShape& shape = styling.bakedShape;
    if (!source.body.scalesToFit()) {
        if (shape.isIdentity() || !source.selectsPartOfFigure())
            return styling.apply(std::move(enginePath), source.body, cancellation);
        // A share of the figure turns and scales about the whole figure's centre, as the figure does.
        const platform::Rect figure = computeEnginePath(source.wholeFigure(), cancellation).boundingBox();
        if (!figure.isEmpty())
            enginePath.transform(bakeAbout(shape, figure.center()));
        const LayerStyling unbaked{.renderStyle = styling.renderStyle, .renderPart = styling.renderPart};
        return unbaked.apply(std::move(enginePath), source.body, cancellation);
    }

    const LayerStyling unbaked{.renderStyle = styling.renderStyle, .renderPart = styling.renderPart};
    const LayerStyling full{.renderStyle = styling.renderStyle};
    platform::Rect figure;
    if (source.selectsPartOfFigure())
        figure =
            full.apply(computeEnginePath(source.wholeFigure(), cancellation), source.body, cancellation).boundingBox();
    else if (styling.renderPart == LayerRenderPart::decoration)
        figure = full.apply(enginePath, source.body, cancellation).boundingBox();
    Path styled = unbaked.apply(std::move(enginePath), source.body, cancellation);
    if (styling.renderPart == LayerRenderPart::full && !source.selectsPartOfFigure())
        figure = styled.boundingBox();
    Path fitted = fitPath(std::move(styled), figure, source.rect);
    if (shape.isIdentity() || figure.isEmpty())
        return shape.apply(std::move(fitted));
    fitted.transform(bakeAbout(shape, source.rect.center()));
    return fitted;
}

}  // namespace penloom
