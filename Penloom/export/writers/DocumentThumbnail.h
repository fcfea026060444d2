#pragma once

#include "Penloom/document/snapshot/ExportSnapshot.h"
#include "platform/graphics/BitmapContext.h"

#include <memory>

namespace penloom {

/// The picture of a document that its package carries for previews. Callable from any thread.
class DocumentThumbnail {
public:
    static constexpr int kLongerSidePixels = 1536;

    /// A one-page PDF of the paper size, covered by the raster. Empty when there is no paper or drawing fails.
    [[nodiscard]] static std::string pdfData(const ExportSnapshot& snapshot);
    /// The raster of the page. Throws `platform::Error` when it cannot be allocated.
    [[nodiscard]] static std::unique_ptr<platform::BitmapContext> renderImage(const ExportSnapshot& snapshot);
};

}  // namespace penloom
