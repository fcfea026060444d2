/*
 * Tries a split out on a temporary document that holds only a copy of the layer, and tests whether
 * the resulting layers leave ink on the page.
 */
#include "Penloom/document/split/SplitShares.h"

#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/styles/StrokeInk.h"
#include "platform/system/UndoManager.h"

namespace penloom {

std::vector<LayerAttributes> splitShares(const LayerAttributes& layer, const DocumentProperties& page,
                                         const SplitOperation& split) {
    PenloomDocumentModel model;
    model.page = page;
    model.layers = {std::make_shared<Layer>(layer)};
    const std::shared_ptr<PenloomDocument> document = PenloomDocument::create(std::move(model));
    DocumentEditor editor(document, nullptr);
    LayerSplitter splitter(editor);
    // The source is taken from the document's own list, because the splitter does nothing for a
    // layer that is not in it.
    if (!split(splitter, document->model().layers.front()))
        return {};
    std::vector<LayerAttributes> shares;
    for (const LayerPtr& share : document->model().layers)
        shares.push_back(share->attributes());
    return shares;
}

bool eachShareDrawsInk(const std::vector<LayerAttributes>& shares, const DocumentProperties& page,
                       const platform::CancellationToken& cancellation) {
    // Cancellation is checked after the path is computed, so a result from a cancelled run never
    // counts as ink.
    for (const LayerAttributes& share : shares)
        if (!drawsInk(computeVisiblePath(share, page.drawableRect(), page.pageRect().center(), cancellation)) ||
            cancellation.isCancelled())
            return false;
    // No shares, as a refused split gives, count as a failure.
    return !shares.empty();
}

}  // namespace penloom
