/*
 * Sets a text as a block of lines, straight or along a wave. The constructor breaks and measures
 * the text once, in font units. `extent` converts those measures to millimetres, and `path` sizes
 * the block from them, places each line by its alignment and feeds the glyphs to a sink in points.
 */
#include "Penloom/text/layout/TextBlock.h"

#include "Penloom/geometry/Units.h"
#include "Penloom/text/layout/GlyphSink.h"
#include "Penloom/text/layout/LineBreaker.h"
#include "platform/graphics/Angle.h"

#include <cmath>

namespace penloom {
namespace {

constexpr double kMinWaveCount = 0.1;

/// The share of the spare width that lies left of a line.
double leadingShare(TextHorizontalAlignment alignment) {
    return alignment == TextHorizontalAlignment::leading ? 0 : alignment == TextHorizontalAlignment::center ? 0.5 : 1;
}

/// The share of the spare height that lies above the lines.
double topShare(TextVerticalAlignment alignment) {
    return alignment == TextVerticalAlignment::top ? 0 : alignment == TextVerticalAlignment::center ? 0.5 : 1;
}

/// How a glyph departs from the straight baseline.
struct Deflection {
    double drop = 0;
    double angle = 0;
};

/// The deflection of the glyph whose middle is at `x`. A wave crosses the baseline in the middle of the block.
Deflection deflectionAt(double x, const TextConfig& config, const platform::Rect& block) {
    if (config.textLayout != TextLayout::wave)
        return {};
    const double amplitude = pointsFromMillimeters(config.waveAmplitude * config.sizeMM);
    // The floor keeps the divisor above zero. With a block 200 points wide and a count of 2 the
    // wavelength is 100, so a glyph 25 points right of the middle has a phase of pi/2: it drops by
    // the full amplitude and is not turned.
    const double wavelength = block.width / std::max(config.waveCount, kMinWaveCount);
    const double wavenumber = platform::kTwoPi / wavelength;
    const double phase = wavenumber * (x - block.midX());
    // The angle is the slope of the wave at `x`, the arctangent of the derivative of the drop. A
    // positive drop moves the glyph down, as y grows downwards on the page.
    return {.drop = amplitude * std::sin(phase),
            .angle = config.waveFollow ? std::atan(amplitude * wavenumber * std::cos(phase)) : 0};
}

}  // namespace

TextBlock::TextBlock(const TextConfig& config, const StrokeFont& font) : config_(config), font_(font) {
    const LineBreaker breaker(config, font);
    letterSpacing_ = breaker.letterSpacing();
    // The lines are views into the text of `config`, which must outlive them.
    for (const std::string_view line : breaker.layoutLines())
        lines_.push_back({line, breaker.lineWidth(line)});
}

TextExtent TextBlock::extent() const {
    // `max` needs a range that is not empty, which holds because `layoutLines` returns at least
    // one line.
    return {.maxLineWidthMM = std::ranges::max(lines_, {}, &Line::width).width * (config_.sizeMM / font_.unitsPerEm),
            .textHeightMM = config_.sizeMM + config_.sizeMM * config_.lineSpacing * furtherLineCount()};
}

platform::Path TextBlock::path(const platform::Rect& rect) const {
    const platform::Size sizeMM = extent().blockSizeMM(config_);
    const auto block = platform::Rect::centeredAt(
        rect.center(), {pointsFromMillimeters(sizeMM.width), pointsFromMillimeters(sizeMM.height)});
    const double scale = pointsFromMillimeters(config_.sizeMM) / font_.unitsPerEm;
    const double linePitch = font_.unitsPerEm * config_.lineSpacing;
    // The same sum that `extent` makes in millimetres: with 1000 units per em, spacing 1.5 and two
    // further lines it is 1000 + 1500 * 2 = 4000.
    const double contentHeight = font_.unitsPerEm + linePitch * furtherLineCount();
    const double top = block.y + (block.height - scale * contentHeight) * topShare(config_.verticalAlignment);

    // One sink serves all the lines, since its sequence of classes has to run on from one line to
    // the next.
    GlyphSink sink(config_);
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const Line& line = lines_[index];
        const double baseline = top + scale * font_.ascent + scale * linePitch * static_cast<double>(index);
        double x = block.x + (block.width - scale * line.width) * leadingShare(config_.horizontalAlignment);
        for (const StrokeFont::Character& character : font_.characters(line.text)) {
            const auto [drop, angle] = deflectionAt(x + scale * character.advance / 2, config_, block);
            sink.add(character, scale, angle, {x, baseline + drop});
            x += scale * (letterSpacing_ + character.advance);
        }
    }
    return sink.takePath();
}

}  // namespace penloom
