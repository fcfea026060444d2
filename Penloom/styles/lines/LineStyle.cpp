/*
 * Hands a path to the function that draws the chosen kind of line, or returns it as it came when
 * the line is plain.
 */
#include "Penloom/styles/lines/LineStyle.h"

#include "Penloom/styles/lines/MarkedLines.h"
#include "Penloom/styles/lines/Wobble.h"

namespace penloom {

platform::Path LineStyle::apply(platform::Path path, const platform::CancellationToken& cancellation) const {
    switch (kind()) {
    case Kind::plain:
        break;
    case Kind::wobble:
        // Dereferencing is valid because the kind has just been matched to its record.
        return applyWobble(path, *parameters<WobbleParameters>(), cancellation);
    case Kind::dotted:
        return applyDottedLine(path, *parameters<DottedParameters>(), cancellation);
    case Kind::tick:
        return applyTickLine(path, *parameters<TickParameters>(), cancellation);
    }
    return path;
}

}  // namespace penloom
