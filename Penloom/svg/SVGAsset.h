#pragma once

#include "Penloom/svg/SVGDrawing.h"
#include "Penloom/svg/SVGParseError.h"
#include "platform/json/JsonReader.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace penloom {

/// The imported drawing of an SVG layer. Copies are cheap: they share the bytes and strokes, which never change.
class SVGAsset {
public:
    platform::Uuid assetID;        ///< Identity; also names the drawing's file in the document package.
    std::string originalFilename;  ///< Last path component of the imported file.

    /// An asset without content, as it is after decoding.
    SVGAsset(platform::Uuid id, std::string filename);
    SVGAsset() : SVGAsset({}, {}) {}

    /// Reads the strokes and size of an SVG file, on any thread. Throws `SVGParseError`.
    [[nodiscard]] static SVGDrawing parseStrokes(std::string_view data);
    /// Imports a file's bytes; pass a layer's current `assetID` to replace its drawing. Throws `SVGParseError`.
    [[nodiscard]] static SVGAsset imported(std::string filename, std::string data,
                                           platform::Uuid id = platform::Uuid::random());
    /// This asset completed from its file in a package; marked missing when there is none or it does not parse.
    [[nodiscard]] SVGAsset restored(std::optional<std::string> data) const;

    /// The imported file, unchanged; empty when the drawing is missing.
    [[nodiscard]] std::string_view rawSVG() const noexcept { return isMissing() ? std::string_view() : packageBytes(); }
    /// What a save writes (no file when empty): `rawSVG()`, or a file that did not parse, so that it is not lost.
    [[nodiscard]] std::string_view packageBytes() const noexcept { return content_->bytes; }
    /// The strokes in document order.
    [[nodiscard]] const std::vector<ParsedStroke>& strokes() const noexcept { return content_->drawing.strokes; }
    [[nodiscard]] double widthMM() const noexcept { return content_->drawing.widthMM; }
    [[nodiscard]] double heightMM() const noexcept { return content_->drawing.heightMM; }
    /// How many shapes of the file were left out because they have no stroke.
    [[nodiscard]] std::size_t unstrokedShapeCount() const noexcept { return content_->drawing.unstrokedShapeCount; }
    /// Whether the document was opened without a usable file for this drawing.
    [[nodiscard]] bool isMissing() const noexcept { return content_->isMissing; }

    /// Only the identity and the file name are coded.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static SVGAsset fromJson(const platform::JsonReader& json);

    /// Compares identity and file name only; see `hasSameContent`.
    bool operator==(const SVGAsset& other) const noexcept;
    /// Tells a drawing from its replacement by an edited file of the same name, which `==` does not.
    [[nodiscard]] bool hasSameContent(const SVGAsset& other) const noexcept;

private:
    struct Content {
        std::string bytes;
        SVGDrawing drawing;
        bool isMissing = false;
    };

    [[nodiscard]] SVGAsset withContent(Content content) const;

    std::shared_ptr<const Content> content_;
};

}  // namespace penloom
