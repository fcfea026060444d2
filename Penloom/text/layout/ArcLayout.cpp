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

/// The arc in units of the radius of its baseline.
struct ArcFigure {
    double sweep;
    double radiiPerFontUnit;
    platform::Rect bounds;

    ArcFigure(const TextConfig& config, const StrokeFont& font, const CurvedLine& line)
        : sweep(platform::toRadians(std::max(config.arcSweepDegrees, kMinSweepDegrees))),
          radiiPerFontUnit(sweep / line.width()),
          bounds(ringBounds(std::max(0.0, 1 - std::abs(font.descent) * radiiPerFontUnit),
                            1 + font.ascent * radiiPerFontUnit, sweep)) {}
};

}  // namespace

std::optional<platform::Size> arcBoxSizeMM(const TextConfig& config, const StrokeFont& font) {
    const CurvedLine line(config, font);
    if (!(line.width() > 0) || !(font.unitsPerEm > 0))
        return std::nullopt;
    const ArcFigure figure(config, font, line);
    // Glyphs are drawn at radiiPerFontUnit radii per font unit; one em is the font height.
    const double radiusMM = config.sizeMM / font.unitsPerEm / figure.radiiPerFontUnit;
    return platform::Size{figure.bounds.width * radiusMM, figure.bounds.height * radiusMM};
}

platform::Path arcPath(const TextConfig& config, const StrokeFont& font, const platform::Rect& rect) {
    const CurvedLine line(config, font);
    if (!(line.width() > 0))
        return {};

    const ArcFigure figure(config, font, line);
    const double sweep = figure.sweep;
    const double radiiPerFontUnit = figure.radiiPerFontUnit;
    const auto fit = line.fit(figure.bounds, rect);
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
