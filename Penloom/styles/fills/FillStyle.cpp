#include "Penloom/styles/fills/FillStyle.h"

#include "Penloom/styles/fills/ConcentricFill.h"
#include "Penloom/styles/fills/HatchFill.h"
#include "Penloom/styles/fills/StippleFill.h"
#include "Penloom/styles/lines/Wobble.h"

namespace penloom {

platform::Path FillStyle::fillPath(const platform::Path& path, bool wholePath,
                                   const platform::CancellationToken& cancellation, const StrokeSink* sink) const {
    switch (kind()) {
    case Kind::none:
        break;
    case Kind::concentric:
    case Kind::spiral:
        return concentricFill(path, kind() == Kind::spiral, *parameters<FillParameters>(), cancellation, sink);
    case Kind::parallelLines:
        return hatchFill(path, *parameters<FillParameters>(), wholePath, cancellation, kMaxMarks, sink);
    case Kind::wobbleLines: {
        const FillParameters& lines = *parameters<FillParameters>();
        const WobbleParameters wobble{
            .style = lines.wobbleStyle, .amount = lines.wobbleAmount, .frequency = lines.wobbleFrequency, .passes = 1};
        if (!sink)
            return applyWobble(hatchFill(path, lines, wholePath, cancellation), wobble, cancellation);
        // One pass: the wave runs on from each part of the lines into the next, as over all of them.
        WobbleRun run(wobble);
        const StrokeSink wobbled = [&](const platform::Path& part) { return (*sink)(run.next(part, cancellation)); };
        return hatchFill(path, lines, wholePath, cancellation, kMaxMarks, &wobbled);
    }
    case Kind::crosshatch:
        return crosshatchFill(path, *parameters<CrosshatchParameters>(), wholePath, cancellation, sink);
    case Kind::stipple:
        return stippleFill(path, *parameters<StippleParameters>(), wholePath, cancellation, sink);
    }
    return {};
}

}  // namespace penloom
