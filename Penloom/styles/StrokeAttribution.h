#pragma once

#include "Penloom/geometry/SubpathSelection.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

#include <memory>
#include <vector>

namespace penloom {

/// The strokes that go with what `kept` holds of `outline`. Each stroke goes with the subpath of `outline` that lies
/// nearest a few of its points, taken along it, the first of equally near ones; so that every stroke goes with exactly
/// one subpath, whatever is kept. Of subpaths that draw the same points, the strokes go in turn: a stroke goes with the
/// first of them after the subpath that the stroke before it went with, so that strokes drawn along each in path order
/// go with each. A stroke that goes with a subpath held in pieces keeps the segments that run along
/// its held segments, each going with the segment of the subpath nearest its middle.
[[nodiscard]] platform::Path
strokesOfKeptOutlines(const platform::Path& strokes, const platform::Path& outline, const HeldSubpaths& kept,
                      const platform::CancellationToken& cancellation = platform::CancellationToken::never());

namespace stroke_attribution {
class OutlineGrid;
}

/// `strokesOfKeptOutlines` for strokes that come a part at a time: what it finds of the outline is found once.
class KeptStrokes {
public:
    KeptStrokes(const platform::Path& outline, HeldSubpaths kept);

    /// The strokes of `strokes` that go with what is kept, as `strokesOfKeptOutlines` keeps them.
    [[nodiscard]] platform::Path
    of(const platform::Path& strokes,
       const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;

private:
    std::shared_ptr<const stroke_attribution::OutlineGrid> grid_;
    /// For each subpath of the outline, the subpaths that draw the same points, itself among them, ascending; empty
    /// for one that has no equal.
    std::shared_ptr<const std::vector<std::vector<std::size_t>>> twins_;
    HeldSubpaths kept_;
};

}  // namespace penloom
