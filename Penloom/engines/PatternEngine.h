#pragma once

#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// Turns a rectangle into an unstyled drawing.
///
/// An engine carries all its parameters, its seed included, so one engine and one rectangle always give one path. It
/// runs on background tasks, several at once, and never fails: degenerate parameters give an empty path.
class PatternEngine {
public:
    virtual ~PatternEngine() = default;

    /// The drawing for the drawable rectangle `rect`, both in points. Once cancelled it returns early, as a rule with
    /// an empty path; callers discard that result.
    [[nodiscard]] virtual platform::Path generatePath(const platform::Rect& rect,
                                                      const platform::CancellationToken& cancellation) const = 0;
};

}  // namespace penloom
