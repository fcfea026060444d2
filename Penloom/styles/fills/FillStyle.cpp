/*
 * Chooses the generator for the style's kind and drops strokes too short to show on paper. Strokes
 * either come back as one path or go to the sink part by part; on the second route a wrapper
 * filters each part before the sink sees it. Stipple bypasses this filter, which is for lines
 * only.
 */
#include "Penloom/styles/fills/FillStyle.h"

#include "Penloom/styles/StrokeInk.h"
#include "Penloom/styles/fills/ConcentricFill.h"
#include "Penloom/styles/fills/HatchFill.h"
#include "Penloom/styles/fills/StippleFill.h"
#include "Penloom/styles/lines/Wobble.h"

namespace penloom {

platform::Path FillStyle::fillPath(const platform::Path& path, bool wholePath,
                                   const platform::CancellationToken& cancellation, const StrokeSink* sink,
                                   double toPaper) const {
    if (kind() == Kind::none)
        return {};
    if (kind() == Kind::stipple)
        return stippleFill(path, *parameters<StippleParameters>(), wholePath, cancellation, sink);
    // The lines are measured as they land, once drawn: a wobble runs on along every line that the hatch draws.
    const StrokeSink onPaper = [&](const platform::Path& part) {
        const platform::Path drawn = withoutDots(part, toPaper);
        // A part with nothing left is not handed on, and the false answer lets the fill carry on
        // with the next part.
        return !drawn.isEmpty() && (*sink)(drawn);
    };
    // `onPaper` dereferences `sink`, so it may be passed on only when there is one.
    const StrokeSink* kept = sink ? &onPaper : nullptr;
    const auto lines = [&]() -> platform::Path {
        switch (kind()) {
        case Kind::concentric:
        case Kind::spiral:
            return concentricFill(path, kind() == Kind::spiral, *parameters<FillParameters>(), cancellation, kept);
        case Kind::parallelLines:
            return hatchFill(path, *parameters<FillParameters>(), wholePath, cancellation, kMaxMarks, kept);
        case Kind::wobbleLines: {
            const FillParameters& hatch = *parameters<FillParameters>();
            const WobbleParameters wobble{.style = hatch.wobbleStyle,
                                          .amount = hatch.wobbleAmount,
                                          .frequency = hatch.wobbleFrequency,
                                          .passes = 1};
            // Without a sink the whole hatch is wobbled in one call, and the filter at the end of
            // the function measures the result.
            if (!sink)
                return applyWobble(hatchFill(path, hatch, wholePath, cancellation), wobble, cancellation);
            // One pass: the wave runs on from each part of the lines into the next, as over all of them.
            WobbleRun run(wobble);
            // The run takes in every part before anything is filtered, so a dropped stroke does
            // not shift the wave in the parts that follow. `run` must outlive the hatch call,
            // since the lambda refers to it.
            const StrokeSink wobbled = [&](const platform::Path& part) {
                return onPaper(run.next(part, cancellation));
            };
            return hatchFill(path, hatch, wholePath, cancellation, kMaxMarks, &wobbled);
        }
        case Kind::crosshatch:
            return crosshatchFill(path, *parameters<CrosshatchParameters>(), wholePath, cancellation, kept);
        // Both kinds have returned above; naming them keeps the switch complete.
        case Kind::none:
        case Kind::stipple:
            break;
        }
        return {};
    };
    // Filters the strokes of a fill without a sink. A hatch that was given one returns an empty
    // path, as its strokes have already gone out.
    return withoutDots(lines(), toPaper);
}

}  // namespace penloom
