/*
 * Holds an imported SVG file's bytes together with the strokes parsed from them, as shared content
 * that is replaced whole instead of being edited. Importing lets a parse error through, while
 * restoring catches it and marks the drawing missing. The JSON has no content, so an asset from
 * `fromJson` needs `restored` before it has strokes.
 */
#include "Penloom/svg/SVGAsset.h"

#include "Penloom/svg/import/SVGImporter.h"

namespace penloom {

SVGAsset::SVGAsset(platform::Uuid id, std::string filename)
    : assetID(id), originalFilename(std::move(filename)), content_(std::make_shared<Content>()) {}

SVGDrawing SVGAsset::parseStrokes(std::string_view data) {
    return svg::SVGImporter::read(data);
}

SVGAsset SVGAsset::imported(std::string filename, std::string data, platform::Uuid id) {
    // Parsing must come before `data` is moved away below.
    SVGDrawing drawing = parseStrokes(data);
    return SVGAsset(id, std::move(filename)).withContent({.bytes = std::move(data), .drawing = std::move(drawing)});
}

SVGAsset SVGAsset::restored(std::optional<std::string> data) const {
    Content content{.bytes = std::move(data).value_or("")};
    try {
        // A throw leaves `drawing` empty but keeps `bytes`, so a later save can write them back.
        content.drawing = parseStrokes(content.bytes);
    } catch (const SVGParseError&) {
        content.isMissing = true;
    }
    return withContent(std::move(content));
}

SVGAsset SVGAsset::withContent(Content content) const {
    SVGAsset asset = *this;
    asset.content_ = std::make_shared<Content>(std::move(content));
    return asset;
}

platform::JsonValue SVGAsset::toJson() const {
    return platform::JsonValue::object({{"assetID", assetID}, {"originalFilename", originalFilename}});
}

SVGAsset SVGAsset::fromJson(const platform::JsonReader& json) {
    return SVGAsset{json.required<platform::Uuid>("assetID"), json.required<std::string>("originalFilename")};
}

bool SVGAsset::operator==(const SVGAsset& other) const noexcept {
    return assetID == other.assetID && originalFilename == other.originalFilename;
}

bool SVGAsset::hasSameContent(const SVGAsset& other) const noexcept {
    // Copies share one content pointer, which spares them the byte comparison.
    return content_ == other.content_ || (isMissing() == other.isMissing() && packageBytes() == other.packageBytes());
}

}  // namespace penloom
