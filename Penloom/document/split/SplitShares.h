#pragma once

#include "Penloom/document/page/DocumentProperties.h"
#include "Penloom/document/split/LayerSplitter.h"

#include <functional>
#include <vector>

namespace penloom {

/// A split of a layer, as a split button runs it.
using SplitOperation = std::function<bool(LayerSplitter&, const LayerPtr&)>;

/// The layers that `split` makes of `layer` on `page`, the source's own share first, split in a document of their
/// own; none when it does not split. Main thread only.
[[nodiscard]] std::vector<LayerAttributes> splitShares(const LayerAttributes& layer, const DocumentProperties& page,
                                                       const SplitOperation& split);

/// Whether each of `shares` puts a stroke of ink on the page (`drawsInk`), as it draws there. Any thread; false once
/// cancelled.
[[nodiscard]] bool
eachShareDrawsInk(const std::vector<LayerAttributes>& shares, const DocumentProperties& page,
                  const platform::CancellationToken& cancellation = platform::CancellationToken::never());

}  // namespace penloom
