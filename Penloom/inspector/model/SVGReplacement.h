#pragma once

#include "Penloom/inspector/model/AddLayer.h"
#include "Penloom/inspector/model/PatternEditProtocol.h"

#include <filesystem>
#include <optional>

namespace penloom {

/// Replaces an imported layer's drawing with another SVG file, as one undo step named "Undo.replaceDrawing". The new
/// drawing has an identity of its own, also when the file has the same name: bodies and caches tell drawings apart by
/// identity, so an edited file chosen again is drawn anew, and layers that shared the old drawing keep it. Everything
/// else about the layer stays. Main thread only.
class SVGReplacement {
public:
    /// Reads and parses the file; on failure returns the text to show and changes nothing.
    static std::optional<AddLayer::ImportFailure> replace(PatternEditProtocol& protocol, const LayerPtr& layer,
                                                          const std::filesystem::path& file);
    /// The same from bytes already read; `fileName` is what the layer shows.
    static std::optional<AddLayer::ImportFailure> replace(PatternEditProtocol& protocol, const LayerPtr& layer,
                                                          const std::string& fileName, std::string bytes);
};

}  // namespace penloom
