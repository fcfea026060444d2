#include "Penloom/document/snapshot/PenloomDocumentSnapshot.h"

#include "Penloom/document/package/DocumentAssets.h"
#include "Penloom/foundation/AppLoggingService.h"

namespace penloom {

PenloomDocumentSnapshot PenloomDocumentSnapshot::capture(const PenloomDocumentModel& model) {
    return {.package = {.documentJSON = model.toJson().dump(platform::JsonValue::Layout::pretty),
                        .assets = assetFiles(model)},
            .inputs = ExportInputs::capture(model)};
}

void PenloomDocumentSnapshot::drawThumbnail(const ThumbnailDrawing& draw) {
    if (!draw)
        return;
    try {
        if (!exportSnapshot)
            exportSnapshot = std::make_shared<const ExportSnapshot>(inputs.makeSnapshot(kResolutionMM));
        if (std::string thumbnail = draw(*exportSnapshot); !thumbnail.empty())
            package.thumbnailPDF = std::move(thumbnail);
    } catch (const std::exception& error) {
        // A drawing too large for memory is all the more in need of being saved.
        AppLoggingService::shared().warning(std::string("The thumbnail could not be drawn: ") + error.what());
    }
}

}  // namespace penloom
