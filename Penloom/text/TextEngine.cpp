/*
 * Draws and sizes a text layer by handing its configuration and font to a layout. Drawing runs
 * from `generatePath` through `layOut`, which picks the layout; line sizes come from `measure`,
 * which asks `TextBlock`. Both paths start at `fontToSet`, and a null font sends them to a
 * fallback instead of a layout.
 */
#include "Penloom/text/TextEngine.h"

#include "Penloom/text/fonts/StrokeFontLoader.h"
#include "Penloom/text/layout/ArcLayout.h"
#include "Penloom/text/layout/SpiralLayout.h"
#include "Penloom/text/layout/TextBlock.h"

#include <algorithm>

namespace penloom {
namespace {

// Each step halves the interval, so twelve leave 1/4096 of it: between 20 and 100 mm the result is
// within 0.02 mm. Each step also measures the text once.
constexpr int kBisectionSteps = 12;

/// Null when there is nothing to lay out.
std::shared_ptr<const StrokeFont> fontToSet(const TextConfig& config) {
    return config.text.empty() ? nullptr : StrokeFontLoader::load(config.font);
}

TextExtent measure(const TextConfig& config) {
    const auto font = fontToSet(config);
    return font ? TextBlock(config, *font).extent() : TextExtent{.maxLineWidthMM = 0, .textHeightMM = config.sizeMM};
}

platform::Path layOut(const TextConfig& config, const StrokeFont& font, const platform::Rect& rect) {
    if (config.textLayout == TextLayout::arc)
        return arcPath(config, font, rect);
    if (config.textLayout == TextLayout::spiral)
        return spiralPath(config, font, rect);
    // Straight and wave both end here.
    return TextBlock(config, font).path(rect);
}

}  // namespace

std::optional<platform::Size> TextEngine::arcBoxSizeMM() const {
    const auto font = config_.textLayout == TextLayout::arc ? fontToSet(config_) : nullptr;
    // The qualifier reaches the free function; the bare name would find this member, which takes
    // no arguments.
    return font ? penloom::arcBoxSizeMM(config_, *font) : std::nullopt;
}

platform::Path TextEngine::generatePath(const platform::Rect& rect, const platform::CancellationToken&) const {
    const auto font = fontToSet(config_);
    if (!font)
        return {};
    // One point that is not finite discards the whole path, not just its glyph.
    platform::Path path = layOut(config_, *font, rect);
    // Absurd numbers in a font or a document can overflow.
    if (!std::ranges::all_of(path.points(), &platform::Point::isFinite))
        return {};
    return path;
}

double TextEngine::maxLineWidthMM() const {
    return measure(config_).maxLineWidthMM;
}

double TextEngine::textHeightMM() const {
    return measure(config_).textHeightMM;
}

platform::Size TextEngine::blockSizeMM() const {
    // Circular text is scaled to its box, so the box is the answer and no font is needed.
    if (isCircular(config_.textLayout))
        return {config_.wrapWidthMM, config_.boxHeightMM};
    return measure(config_).blockSizeMM(config_);
}

double TextEngine::fittingWrapWidth(TextConfig config, double maxHeightMM, double maxWidthMM) {
    const auto fitsAt = [&](double wrapWidthMM) {
        config.wrapWidthMM = wrapWidthMM;
        return measure(config).textHeightMM <= maxHeightMM;
    };
    // Read before the first `fitsAt`, which overwrites the width in `config`.
    const double ownWidth = config.wrapWidthMM;
    if (maxHeightMM <= 0 || maxWidthMM <= 0 || fitsAt(ownWidth))
        return ownWidth;
    if (!fitsAt(maxWidthMM))
        return maxWidthMM;

    // From here on `tooNarrow` has failed the test and `wideEnough` has passed it. With 20 and
    // 100, a middle of 60 that fits becomes the new `wideEnough`, and 40 is tried next. This
    // relies on wider text being no taller.
    double tooNarrow = ownWidth;
    double wideEnough = maxWidthMM;
    for (int step = 0; step < kBisectionSteps; ++step) {
        const double middle = (wideEnough + tooNarrow) / 2;
        (fitsAt(middle) ? wideEnough : tooNarrow) = middle;
    }
    // The end that was tested and fits; the last middle may be too narrow.
    return wideEnough;
}

}  // namespace penloom
