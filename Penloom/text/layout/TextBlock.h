#pragma once

#include "Penloom/text/fonts/StrokeFont.h"
#include "Penloom/text/layout/TextExtent.h"

namespace penloom {

/// A text set in lines, straight or waving. The configuration and the font must outlive it.
class TextBlock {
public:
    /// Breaks the lines.
    TextBlock(const TextConfig& config, const StrokeFont& font);

    /// The measures of the lines.
    [[nodiscard]] TextExtent extent() const;
    /// The glyphs in points, aligned in a block that is centred on `rect`.
    [[nodiscard]] platform::Path path(const platform::Rect& rect) const;

private:
    struct Line {
        std::string_view text;
        double width;  ///< In font units.
    };

    [[nodiscard]] double furtherLineCount() const noexcept { return static_cast<double>(lines_.size() - 1); }

    const TextConfig& config_;
    const StrokeFont& font_;
    double letterSpacing_;
    std::vector<Line> lines_;
};

}  // namespace penloom
