/*
 * Hands a path to the repeat function that matches the stored kind, together with the parameters
 * held for that kind.
 */
#include "Penloom/styles/repeats/RepeatStyle.h"

#include "Penloom/styles/repeats/Repeats.h"

namespace penloom {

platform::Path RepeatStyle::apply(platform::Path path, const platform::CancellationToken& cancellation) const {
    switch (kind()) {
    case Kind::none:
        break;
    case Kind::nested:
        return applyNestedOutlines(path, *parameters<NestedOutlinesParameters>(), cancellation);
    case Kind::radial:
        return applyRadialRepeat(path, *parameters<RadialRepeatParameters>(), cancellation);
    case Kind::grid:
        return applyGridRepeat(path, *parameters<GridRepeatParameters>(), cancellation);
    case Kind::mirror:
        // A mirror makes at most four copies, so it takes no cancellation token.
        return applyMirrorRepeat(path, parameters<MirrorRepeatParameters>()->axis);
    }
    return path;
}

}  // namespace penloom
