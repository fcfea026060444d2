/*
 * Refuses a drawing once its point count passes `kMaxPoints`; a count equal to the limit is still
 * accepted.
 */
#include "Penloom/svg/SVGLimits.h"

#include "Penloom/svg/SVGParseError.h"

namespace penloom::svg {

void checkPointCount(std::size_t count) {
    if (count > kMaxPoints)
        throw SVGParseError(SVGParseError::Kind::invalidXML,
                            "The drawing has more than " + std::to_string(kMaxPoints) + " points.");
}

}  // namespace penloom::svg
