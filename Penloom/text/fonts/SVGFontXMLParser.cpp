/*
 * Builds a StrokeFont from the start tags that the XML parser reports. `parse` owns the font and
 * lends it to a Delegate, which writes each recognised element straight into it. Order therefore
 * matters: a glyph without an advance of its own takes the default as it stands when its tag
 * opens. The em size is checked only after the whole document has been read, and malformed XML
 * leaves as a ParseError.
 */
#include "Penloom/text/fonts/SVGFontXMLParser.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/text/fonts/GlyphPathReader.h"
#include "platform/base/NumberText.h"
#include "platform/text/Unicode.h"
#include "platform/xml/XMLParser.h"

#include <charconv>
#include <cmath>

namespace penloom {
namespace {

using platform::XMLElement;

/// The finite number in C's hexadecimal notation ("-0x1.8p3") that is the whole of `text`.
std::optional<double> parseHexadecimal(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    if (!text.starts_with("0x") && !text.starts_with("0X"))
        return std::nullopt;
    text.remove_prefix(2);
    double value = 0;
    // The prefix has to be gone by now: given "0x1.8p3", from_chars would read the 0 and stop at
    // the x. For "-0x1.8p3" it reads 1.5 times 8, and the result is -12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::hex);
    // from_chars accepts a minus of its own, so "-0x-1" would still parse after its first sign is
    // stripped. The signbit test rejects that and also "0x-0", which a comparison with zero would
    // let through. The end test rejects trailing text, as in "0x1p3em".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || std::signbit(value))
        return std::nullopt;
    return isNegative ? -value : value;
}

/// An attribute's number; `fallback` unless its whole text is one finite number.
double numberOr(const XMLElement& element, std::string_view name, double fallback) {
    const std::string_view text = element.attribute(name).value_or("");
    if (const auto decimal = platform::parseNumber(text))
        return *decimal;
    return parseHexadecimal(text).value_or(fallback);
}

/// Collects a font from its elements, wherever they stand in the document; later ones override earlier ones.
class Delegate final : public platform::XMLParser::Handler {
public:
    explicit Delegate(StrokeFont& font) : font_(font) {}

    void startElement(XMLElement element) override {
        if (element.name == "glyph") {
            addGlyph(element);
        } else if (element.name == "missing-glyph") {
            font_.missingGlyph = makeGlyph(element);
        } else if (element.name == "font") {
            // With the current value as the fallback, a missing or malformed attribute keeps what
            // an earlier element set.
            font_.defaultAdvance = numberOr(element, "horiz-adv-x", font_.defaultAdvance);
        } else if (element.name == "font-face") {
            font_.unitsPerEm = numberOr(element, "units-per-em", font_.unitsPerEm);
            font_.ascent = numberOr(element, "ascent", font_.ascent);
            font_.descent = numberOr(element, "descent", font_.descent);
        }
    }

private:
    /// Ligatures and glyphs without a character are passed over.
    void addGlyph(const XMLElement& element) {
        const std::string_view character = element.attribute("unicode").value_or("");
        if (platform::graphemes(character).size() == 1)
            font_.glyphs.insert_or_assign(StrokeFont::glyphKey(character), makeGlyph(element));
    }

    [[nodiscard]] StrokeGlyph makeGlyph(const XMLElement& element) const {
        return {.path = SVGFontXMLParser::glyphPath(element.attribute("d").value_or("")),
                .horizontalAdvance = numberOr(element, "horiz-adv-x", font_.defaultAdvance)};
    }

    StrokeFont& font_;
};

}  // namespace

StrokeFont SVGFontXMLParser::parse(std::string_view data) {
    StrokeFont font;
    Delegate delegate(font);
    try {
        platform::XMLParser::parse(data, delegate, {.maxBytes = kMaxFileBytes});
    } catch (const platform::XMLError& error) {
        throw ParseError(ParseError::Reason::invalidXML,
                         localizedFormat("StrokeFont.Error.invalidXML%@", error.what()));
    }
    // The em size is still zero if no element gave one, and the layouts divide by it.
    if (font.unitsPerEm <= 0)
        throw ParseError(ParseError::Reason::missingFontFace, localizedString("StrokeFont.Error.missingFontFace"));
    return font;
}

platform::Path SVGFontXMLParser::glyphPath(std::string_view pathData) {
    return GlyphPathReader::read(pathData);
}

}  // namespace penloom
