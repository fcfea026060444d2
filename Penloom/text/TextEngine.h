#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/text/TextConfig.h"

namespace penloom {

/// Draws and measures a text layer. Every operation asks `StrokeFontLoader` for the font; an empty text or a font
/// that cannot be had draws nothing and measures as one empty line.
class TextEngine final : public PatternEngine {
public:
    explicit TextEngine(TextConfig config) : config_(std::move(config)) {}

    [[nodiscard]] const TextConfig& config() const noexcept { return config_; }

    /// The glyphs in text order, in a block centred on `rect`; the size of `rect` plays no part.
    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The width of the widest line.
    [[nodiscard]] double maxLineWidthMM() const;
    /// The height of the lines: one em, and the line spacing for each further line.
    [[nodiscard]] double textHeightMM() const;
    /// The block that the text is set in: the configuration's box, grown to hold straight or waving lines.
    [[nodiscard]] platform::Size blockSizeMM() const;

    /// The box in which an arc layout draws its glyphs at the font height; none for other layouts or no text.
    [[nodiscard]] std::optional<platform::Size> arcBoxSizeMM() const;

    /// The wrap width at which the text is no taller than `maxHeightMM`: its own if that will do or a limit is not
    /// positive, `maxWidthMM` if nothing will, else about the narrowest between the two.
    [[nodiscard]] static double fittingWrapWidth(TextConfig config, double maxHeightMM, double maxWidthMM);

private:
    TextConfig config_;
};

}  // namespace penloom
