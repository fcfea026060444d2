/*
 * Swaps an SVG layer's drawing in stages: the path overload reads the bytes within the size limit,
 * and the other overload parses them and then edits the layer. An empty result means success, but
 * also a layer without an SVG body, which is left alone.
 */
#include "Penloom/inspector/model/SVGReplacement.h"

#include "Penloom/inspector/model/FileBytes.h"
#include "Penloom/svg/SVGLimits.h"

namespace penloom {

std::optional<AddLayer::ImportFailure> SVGReplacement::replace(PatternEditProtocol& protocol, const LayerPtr& layer,
                                                               const std::filesystem::path& file) {
    // Checked before reading, so that an unsuitable layer costs no file access.
    if (!layer->body().svg())
        return std::nullopt;
    std::string failure;
    std::optional<std::string> bytes = readFileBytes(file, svg::kMaxFileBytes, failure);
    if (!bytes)
        return AddLayer::readFailure(failure);
    return replace(protocol, layer, file.filename().string(), std::move(*bytes));
}

std::optional<AddLayer::ImportFailure> SVGReplacement::replace(PatternEditProtocol& protocol, const LayerPtr& layer,
                                                               const std::string& fileName, std::string bytes) {
    if (!layer->body().svg())
        return std::nullopt;
    std::optional<SVGAsset> drawing;
    try {
        // Parsing must precede the snapshot: a parse error then returns before any edit is opened.
        drawing = SVGAsset::imported(fileName, std::move(bytes));
    } catch (const SVGParseError& error) {
        return AddLayer::parseFailure(error);
    }
    protocol.captureSnapshot(layer);
    protocol.editor().setSVGAsset(layer, std::move(*drawing));
    protocol.commitEdit(*layer, "Undo.replaceDrawing");
    return std::nullopt;
}

}  // namespace penloom
