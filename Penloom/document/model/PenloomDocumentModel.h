#pragma once

#include "Penloom/document/layer/Layer.h"
#include "Penloom/document/page/DocumentProperties.h"

namespace penloom {

/// What "document.json" holds: a page and its layers. A copy shares the layers. Main thread only.
struct PenloomDocumentModel {
    /// A model with more layers is neither read nor written.
    static constexpr std::size_t kMaxLayers = 10'000;

    std::int64_t version = 1;  ///< Written back as it was read; no value has a meaning yet.
    DocumentProperties page;
    std::vector<LayerPtr> layers;  ///< In the order they are drawn.

    /// A new document: the user's default page with the first preset of the pattern they used last.
    [[nodiscard]] static PenloomDocumentModel fromSettings();
    /// A new document of a chosen preset, drawn with the user's default pen. Throws `PatternUnavailableError`.
    [[nodiscard]] static PenloomDocumentModel fromPattern(PatternKind kind, std::int64_t presetIndex);

    /// Imported drawings come back without content. Throws `platform::Error`.
    [[nodiscard]] static PenloomDocumentModel fromJson(const platform::JsonReader& json);
    /// Throws `platform::Error`.
    [[nodiscard]] platform::JsonValue toJson() const;
};

}  // namespace penloom
