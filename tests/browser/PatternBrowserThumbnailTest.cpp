#include "Penloom/browser/PatternBrowserThumbnail.h"

#include "Penloom/browser/SvgThumbnailImage.h"
#include "Penloom/browser/model/ThumbnailFile.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/MainLoop.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

constexpr double kPageMM = 300;
constexpr double kImageInset = 2;  // the image lies 2 points inside the thumbnail's square
constexpr float kPaperLightness = 0.95F;

/// Long thin lines that a careless shrink breaks up: axis-aligned ones off the pixel grid, diagonals, a circle.
std::vector<Polyline> hairlines() {
    std::vector<Polyline> lines;
    for (const double y : {40.0, 61.3, 82.7, 104.1, 125.5})
        lines.push_back({{30, y}, {270, y}});
    for (const double x : {171.1, 192.6, 214.2, 235.9})
        lines.push_back({{x, 30}, {x, 270}});
    for (const double degrees : {8.0, 30.0, 45.0, 63.0, 81.0}) {
        const double angle = degrees * std::numbers::pi / 180;
        lines.push_back({{40, 260}, {40 + 200 * std::cos(angle), 260 - 200 * std::sin(angle)}});
    }
    Polyline circle;
    for (int i = 0; i <= 720; ++i) {
        const double angle = 2 * std::numbers::pi * i / 720;
        circle.push_back({150 + 90 * std::cos(angle), 150 + 90 * std::sin(angle)});
    }
    lines.push_back(std::move(circle));
    return lines;
}

/// The thumbnail as it is painted on a screen of `ratio` device pixels per point.
QImage painted(PatternBrowserThumbnail& thumbnail, double ratio) {
    QImage image((QSizeF(thumbnail.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    thumbnail.render(&image);
    return image;
}

/// The longest run of samples along the polylines, every half device pixel, whose pixel and those beside it are all as
/// light as paper: where lines lie a few pixels apart they are shown at the tone of their ink, a light grey in the
/// smallest thumbnails, so what counts is that some ink is there. The flat ends, which cover only part of their last
/// pixel, are left out.
int longestBlankRun(const QImage& image, const std::vector<Polyline>& lines, int side, double ratio) {
    const double scale = (side - 2 * kImageInset) / kPageMM * ratio;
    const double offset = kImageInset * ratio;
    const auto nearEnd = [&](const Polyline& line, platform::Point point) {
        for (const platform::Point end : {line.front(), line.back()})
            if (std::hypot(point.x - end.x, point.y - end.y) * scale < 1)
                return true;
        return false;
    };
    int longest = 0;
    for (const Polyline& line : lines) {
        int run = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const platform::Point from = line[i - 1];
            const platform::Point to = line[i];
            const double length = std::hypot(to.x - from.x, to.y - from.y) * scale;
            const int steps = std::max(1, static_cast<int>(length / 0.5));
            for (int step = 0; step < steps; ++step) {
                const double t = static_cast<double>(step) / steps;
                const platform::Point point{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
                if (nearEnd(line, point))
                    continue;
                const int x = static_cast<int>(std::floor(offset + point.x * scale));
                const int y = static_cast<int>(std::floor(offset + point.y * scale));
                float lightness = 1;
                for (int aroundY = y - 1; aroundY <= y + 1; ++aroundY)
                    for (int aroundX = x - 1; aroundX <= x + 1; ++aroundX)
                        lightness = std::min(lightness, image.pixelColor(aroundX, aroundY).lightnessF());
                const bool blank = lightness > kPaperLightness;
                run = blank ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
    }
    return longest;
}

TEST(PatternBrowserThumbnailTest, EveryHairlineIsInkedAlongItsWholeLengthAtTheShownSize) {
    const platform::TemporaryDirectory caches;
    const auto service = PatternThumbnailService::make(SvgThumbnailImage::loader(), {caches.path(), {}});
    const PatternKind kind = PatternConfigCodingRegistry::availableKinds().front();
    // The service reads a stored file before drawing the preset, so the preset's file holds the fixture.
    const std::vector<Polyline> lines = hairlines();
    platform::writeFileAtomically(service->fileURL(kind, 0), ThumbnailFile::svgDocument(lines));

    struct Case {
        int side;
        double ratio;
    };
    for (const Case c :
         {Case{40, 1}, Case{76, 1}, Case{96, 1}, Case{110, 1}, Case{40, 2}, Case{96, 2}, Case{76, 1.5}}) {
        SCOPED_TRACE(testing::Message() << c.side << " points at " << c.ratio << "x");
        PatternBrowserThumbnail thumbnail(service, kind, 0, c.side);
        painted(thumbnail, c.ratio);  // asks for the image
        ASSERT_TRUE(test::runUntil([&] {
            painted(thumbnail, c.ratio);
            return thumbnail.hasImage() && !service->isInFlight(kind, 0);
        }));
        const QImage image = painted(thumbnail, c.ratio);
        EXPECT_EQ(longestBlankRun(image, lines, c.side, c.ratio), 0);
        // The paper beyond the lines stays white.
        const double scale = (c.side - 2 * kImageInset) / kPageMM * c.ratio;
        for (const double place : {15.0, 285.0}) {
            const int pixel = static_cast<int>(kImageInset * c.ratio + place * scale);
            EXPECT_GT(image.pixelColor(pixel, pixel).lightnessF(), kPaperLightness) << place << " mm";
        }
    }
}

}  // namespace
}  // namespace penloom
