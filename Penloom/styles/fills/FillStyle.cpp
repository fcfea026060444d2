#include "Penloom/styles/fills/FillStyle.h"

#include "Penloom/styles/fills/ConcentricFill.h"
#include "Penloom/styles/fills/HatchFill.h"
#include "Penloom/styles/fills/StippleFill.h"
#include "Penloom/styles/lines/Wobble.h"

namespace penloom {

platform::Path FillStyle::fillPath(const platform::Path& path, bool wholePath,
                                   const platform::CancellationToken& cancellation) const {
    switch (kind()) {
    case Kind::none:
        break;
    case Kind::concentric:
    case Kind::spiral:
        return concentricFill(path, kind() == Kind::spiral, *parameters<FillParameters>(), cancellation);
    case Kind::parallelLines:
        return hatchFill(path, *parameters<FillParameters>(), wholePath, cancellation);
    case Kind::wobbleLines: {
        const FillParameters& lines = *parameters<FillParameters>();
        const WobbleParameters wobble{
            .style = lines.wobbleStyle, .amount = lines.wobbleAmount, .frequency = lines.wobbleFrequency, .passes = 1};
        return applyWobble(hatchFill(path, lines, wholePath, cancellation), wobble, cancellation);
    }
    case Kind::crosshatch:
        return crosshatchFill(path, *parameters<CrosshatchParameters>(), wholePath, cancellation);
    case Kind::stipple:
        return stippleFill(path, *parameters<StippleParameters>(), wholePath, cancellation);
    }
    return {};
}

}  // namespace penloom
