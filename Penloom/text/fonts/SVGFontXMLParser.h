#pragma once

#include "Penloom/text/fonts/StrokeFont.h"
#include "platform/base/Error.h"

namespace penloom {

/// Reads SVG font files. It keeps no state, so any number of threads may use it at once.
class SVGFontXMLParser {
public:
    static constexpr std::size_t kMaxFileBytes = 32 * 1024 * 1024;  ///< Room for a font with all of CJK.

    /// The bytes are not an SVG font.
    class ParseError : public platform::Error {
    public:
        enum class Reason {
            invalidXML,       ///< Not well-formed, or past the limits of size and nesting.
            missingFontFace,  ///< No "font-face" with a positive "units-per-em".
        };

        ParseError(Reason reason, const std::string& text) : Error(text), reason_(reason) {}

        [[nodiscard]] Reason reason() const noexcept { return reason_; }

    private:
        Reason reason_;
    };

    /// The font in the bytes of a file. Throws `ParseError`.
    [[nodiscard]] static StrokeFont parse(std::string_view data);

    /// The path that a glyph's "d" attribute draws; see `GlyphPathReader`.
    [[nodiscard]] static platform::Path glyphPath(std::string_view pathData);
};

}  // namespace penloom
