#include "Penloom/text/layout/ArcLayout.h"

#include "Penloom/text/layout/CurvedLine.h"
#include "platform/graphics/Angle.h"
#include "platform/graphics/BoundsBuilder.h"

#include <cmath>

namespace penloom {
namespace {

constexpr double kMinSweepDegrees = 1;
constexpr int kBoundsSteps = 160;

/// The direction at `angle` radians clockwise from the top of the page.
platform::Point clockDirection(double angle) {
    return {std::sin(angle), -std::cos(angle)};
}

/// The bounds of a piece of a ring that is centred on the top of the circle.
platform::Rect ringBounds(double innerRadius, double outerRadius, double sweep) {
    platform::BoundsBuilder bounds;
    for (int step = 0; step <= kBoundsSteps; ++step) {
        const platform::Point direction = clockDirection(sweep * step / kBoundsSteps - sweep / 2);
        bounds.add(innerRadius * direction);
        bounds.add(outerRadius * direction);
    }
    return bounds.rect();
}

}  // namespace

platform::Path arcPath(const TextConfig& config, const StrokeFont& font, const platform::Rect& rect) {
    const CurvedLine line(config, font);
    if (!(line.width() > 0))
        return {};

    // The figure's unit is the radius of the baseline.
    const double sweep = platform::toRadians(std::max(config.arcSweepDegrees, kMinSweepDegrees));
    const double radiiPerFontUnit = sweep / line.width();
    const double innerRadius = std::max(0.0, 1 - std::abs(font.descent) * radiiPerFontUnit);
    const double outerRadius = 1 + font.ascent * radiiPerFontUnit;
    const auto fit = line.fit(ringBounds(innerRadius, outerRadius, sweep), rect);
    if (!fit)
        return {};

    const double radius = fit->scale;
    const auto circle = [&](double distance) {
        const double angle = (config.arcFlipped ? -1 : 1) * (distance / radius - sweep / 2);
        return CurvePosition{fit->origin + radius * clockDirection(angle),
                             config.arcFlipped ? angle + platform::kPi : angle};
    };
    return line.setAlong(circle, radiiPerFontUnit * radius);
}

}  // namespace penloom
