#pragma once

#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

#include <vector>

namespace penloom {

/// The subpaths of `strokes` that go with a subpath of `outline` marked in `kept` (one mark per subpath of `outline`,
/// in path order). Each stroke goes with the subpath of `outline` that lies nearest a few of its points, taken along
/// it, the first of equally near ones; so that every stroke goes with exactly one subpath, whatever is kept.
[[nodiscard]] platform::Path
strokesOfKeptOutlines(const platform::Path& strokes, const platform::Path& outline, const std::vector<bool>& kept,
                      const platform::CancellationToken& cancellation = platform::CancellationToken::never());

}  // namespace penloom
