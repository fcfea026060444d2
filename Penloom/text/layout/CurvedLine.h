#pragma once

#include "Penloom/text/TextConfig.h"
#include "Penloom/text/fonts/StrokeFont.h"

#include <functional>

namespace penloom {

/// A place on a curve and the direction, in radians, in which text runs there.
struct CurvePosition {
    platform::Point point;
    double angle = 0;
};

/// A whole text as one line, to be set along a curve. The configuration and the font must outlive it.
class CurvedLine {
public:
    /// The position at a distance in points from the curve's start; none past its end.
    using Curve = std::function<std::optional<CurvePosition>(double distance)>;

    /// Where a figure drawn in its own units goes on the page.
    struct Fit {
        double scale;            ///< Points per unit of the figure.
        platform::Point origin;  ///< Where the figure's (0, 0) lands.
    };

    /// Line feeds become spaces.
    CurvedLine(const TextConfig& config, const StrokeFont& font);

    /// In font units; never negative.
    [[nodiscard]] double width() const noexcept { return width_; }

    /// Scales a figure's bounds to the configuration's box and centres them on `rect`; none when either has no area.
    [[nodiscard]] std::optional<Fit> fit(const platform::Rect& figureBounds, const platform::Rect& rect) const;
    /// Centres each glyph on its place along the curve, at `scale` points per font unit, until the curve ends.
    [[nodiscard]] platform::Path setAlong(const Curve& curve, double scale) const;

private:
    const TextConfig& config_;
    const StrokeFont& font_;
    std::string text_;
    double letterSpacing_;
    double width_;
};

}  // namespace penloom
