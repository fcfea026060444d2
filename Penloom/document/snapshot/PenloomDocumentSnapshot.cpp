/*
 * Freezes a document for saving and supplies its thumbnail. Both `drawThumbnail` and `write` go
 * through `thumbnailOf`, which builds the export snapshot when there is none, keeps it, and turns
 * an exception from the drawing into a logged warning and an empty picture.
 */
#include "Penloom/document/snapshot/PenloomDocumentSnapshot.h"

#include "Penloom/document/package/DocumentAssets.h"
#include "Penloom/foundation/AppLoggingService.h"

namespace penloom {
namespace {

/// The picture that `draw` makes of the snapshot, or nothing.
std::string thumbnailOf(PenloomDocumentSnapshot& snapshot, const ThumbnailDrawing& draw) {
    // Checked first, since making the export snapshot computes every layer.
    if (!draw)
        return {};
    try {
        // A snapshot built earlier is used again, so whoever changes `inputs` afterwards must
        // reset it to null.
        if (!snapshot.exportSnapshot)
            snapshot.exportSnapshot = std::make_shared<const ExportSnapshot>(
                snapshot.inputs.makeSnapshot(PenloomDocumentSnapshot::kResolutionMM));
        return draw(*snapshot.exportSnapshot);
    } catch (const std::exception& error) {
        // A drawing too large for memory is all the more in need of being saved.
        AppLoggingService::shared().warning(std::string("The thumbnail could not be drawn: ") + error.what());
        return {};
    }
}

}  // namespace

PenloomDocumentSnapshot PenloomDocumentSnapshot::capture(const PenloomDocumentModel& model) {
    return {.package = {.documentJSON = model.toJson().dump(platform::JsonValue::Layout::pretty),
                        .assets = assetFiles(model)},
            .inputs = ExportInputs::capture(model)};
}

void PenloomDocumentSnapshot::drawThumbnail(const ThumbnailDrawing& draw) {
    if (std::string drawn = thumbnailOf(*this, draw); !drawn.empty())
        package.thumbnailPDF = std::move(drawn);
}

// The callback may set `exportSnapshot`, so leave that field alone until the write has returned.
void PenloomDocumentSnapshot::write(const std::filesystem::path& path, const ThumbnailDrawing& draw) {
    package.write(path, [&] { return thumbnailOf(*this, draw); });
}

}  // namespace penloom
