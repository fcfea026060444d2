#pragma once

#include "Penloom/text/TextConfig.h"
#include "Penloom/text/fonts/StrokeFont.h"

namespace penloom {

/// Measures a text and breaks it into lines, in font units. The configuration and the font must outlive it.
class LineBreaker {
public:
    LineBreaker(const TextConfig& config, const StrokeFont& font) : config_(config), font_(font) {}

    /// What the configuration adds to every advance.
    [[nodiscard]] double letterSpacing() const noexcept { return config_.letterSpacing * font_.unitsPerEm; }
    /// The advances with letter spacing between them; never negative.
    [[nodiscard]] double lineWidth(std::string_view line) const;

    /// The lines of the configuration's text, as views into it; at least one.
    [[nodiscard]] std::vector<std::string_view> layoutLines() const;
    /// Breaks a paragraph greedily at spaces, dropping one space at each break. A word that is too wide stays whole.
    [[nodiscard]] std::vector<std::string_view> wordWrap(std::string_view paragraph, double maxWidth) const;

private:
    [[nodiscard]] double wrapWidth() const noexcept;

    const TextConfig& config_;
    const StrokeFont& font_;
};

}  // namespace penloom
