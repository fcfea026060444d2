#include "Penloom/browser/model/ThumbnailFile.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/graphics/BitmapContext.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace penloom {
namespace {

constexpr double kPageMM = 300;
/// The pen of the thumbnail files.
constexpr double kPenMM = 0.5;

struct Line {
    platform::Point from, to;  ///< In millimetres on the page.
};

/// A page of the thumbnail files' size with black lines of one width, flat-ended.
std::string page(const std::vector<Line>& lines, double widthMM) {
    std::string data;
    for (const Line& line : lines)
        data += fmt::format("M{} {}L{} {}", line.from.x, line.from.y, line.to.x, line.to.y);
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300mm\" height=\"300mm\" viewBox=\"0 0 300 "
                       "300\"><rect width=\"300\" height=\"300\" fill=\"#FFFFFF\"/><path d=\"{}\" fill=\"none\" "
                       "stroke=\"#000000\" stroke-width=\"{}\" stroke-linecap=\"butt\"/></svg>",
                       data, widthMM);
}

/// Lines `spacingMM` apart at `degrees` from the x axis, filling the square from `lowMM` to `highMM`.
std::vector<Line> parallelLines(double spacingMM, double degrees, double lowMM, double highMM) {
    const double angle = degrees * std::numbers::pi / 180;
    const platform::Point along{std::cos(angle), std::sin(angle)};
    const platform::Point across{-along.y, along.x};
    const platform::Point centre{(lowMM + highMM) / 2, (lowMM + highMM) / 2};
    const double reach = (highMM - lowMM) * 0.75;
    std::vector<Line> lines;
    for (double offset = -reach; offset <= reach; offset += spacingMM) {
        const platform::Point foot = centre + across * offset;
        lines.push_back({foot - along * reach, foot + along * reach});
    }
    // Cut to the square, so that no line reaches beyond it.
    std::vector<Line> inside;
    for (const Line& line : lines) {
        double start = 0;
        double end = 1;
        const platform::Point step = line.to - line.from;
        for (const auto& [from, delta] : {std::pair{line.from.x, step.x}, std::pair{line.from.y, step.y}}) {
            if (delta == 0) {
                if (from < lowMM || from > highMM)
                    end = -1;
                continue;
            }
            const double a = (lowMM - from) / delta;
            const double b = (highMM - from) / delta;
            start = std::max(start, std::min(a, b));
            end = std::min(end, std::max(a, b));
        }
        if (start < end)
            inside.push_back({line.from + step * start, line.from + step * end});
    }
    return inside;
}

/// How dark a pixel of a thumbnail is, from 0 for paper to 1 for black ink.
double darkness(const platform::BitmapContext& image, int x, int y) {
    const platform::Color color = image.pixel(x, y);
    return 1 - (color.red + color.green + color.blue) / 3;
}

/// The mean darkness of the pixels whose centres lie in the square from `lowMM` to `highMM` of the page.
double meanDarkness(const platform::BitmapContext& image, double lowMM, double highMM) {
    const double pixelsPerMM = image.width() / kPageMM;
    const int low = static_cast<int>(std::ceil(lowMM * pixelsPerMM - 0.5));
    const int high = static_cast<int>(std::floor(highMM * pixelsPerMM - 0.5));
    double sum = 0;
    for (int y = low; y <= high; ++y)
        for (int x = low; x <= high; ++x)
            sum += darkness(image, x, y);
    return sum / ((high - low + 1) * (high - low + 1));
}

/// The share of each pixel of a `side` square that the polylines, stroked whole at the pen's width, cover: inked by
/// cairo eight times finer, whose coverage of a whole path is that of its outline, then averaged.
std::vector<double> coveredShares(const std::vector<Polyline>& lines, int side) {
    constexpr int kFineness = 8;
    const int fine = side * kFineness;
    platform::BitmapContext bitmap(fine, fine);
    const double scale = fine / kPageMM;
    bitmap.concatenate(platform::AffineTransform::scaling(scale, scale));
    platform::Path path;
    for (const Polyline& line : lines)
        if (line.size() >= 2)
            path.addLines(line);
    bitmap.stroke(path, {.width = kPenMM, .cap = platform::LineCap::butt});
    std::vector<double> shares(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    for (int y = 0; y < fine; ++y)
        for (int x = 0; x < fine; ++x)
            shares[static_cast<std::size_t>(y / kFineness * side + x / kFineness)] +=
                bitmap.pixel(x, y).alpha / (kFineness * kFineness);
    return shares;
}

// Ink laid on paper covers what it covers once: lines narrower and closer than a pixel give it the share of its area
// that they cover, which for parallel lines is their width over their spacing. Widening each of them to a pixel makes
// the whole field black. (Where the gaps between lines are much narrower than the lines themselves, the share comes
// out somewhat less, up to a tenth at three quarters covered.)
TEST(ThumbnailPictureTest, ParallelLinesCloserThanAPixelGiveThePixelsTheShareThatTheirInkCovers) {
    struct Case {
        int side;
        double spacingPixels;
    };
    const Case cases[] = {{103, 0.5}, {103, 0.3}, {103, 0.2}, {103, 0.1}, {206, 0.5}, {206, 0.3}, {206, 0.2}};
    for (const Case c : cases)
        for (const double covered : {0.25, 0.5})
            for (const double degrees : {0.0, 17.0, 45.0}) {
                SCOPED_TRACE(testing::Message()
                             << c.side << " pixels, lines " << c.spacingPixels << " pixels apart covering " << covered
                             << " at " << degrees << " degrees");
                const double spacingMM = c.spacingPixels * kPageMM / c.side;
                const auto picture = ThumbnailFile::pictureOfData(
                    page(parallelLines(spacingMM, degrees, 60, 240), covered * spacingMM), c.side);
                ASSERT_NE(picture, nullptr);
                // Well inside the lines, and away from their ends.
                EXPECT_NEAR(meanDarkness(*picture, 80, 220), covered, 0.02);
            }
}

// However thin a hairline is, alone it is shown as a clear line along its whole length, while a field of the same
// lines beside it keeps the tone of its ink rather than turning black.
TEST(ThumbnailPictureTest, ALoneHairlineStaysClearAndUnbrokenBesideAFieldOfTheSameLines) {
    // Lines 1 mm apart, half covered, and beside them a slanted line and a circle.
    std::vector<Line> lines = parallelLines(2 * kPenMM, 30, 20, 140);
    const std::vector<Line> lone = [] {
        std::vector<Line> alone{{{170, 30}, {200, 280}}};
        for (int i = 0; i < 360; ++i) {
            const double from = i * std::numbers::pi / 180;
            const double to = (i + 1) * std::numbers::pi / 180;
            alone.push_back({{245 + 30 * std::cos(from), 150 + 30 * std::sin(from)},
                             {245 + 30 * std::cos(to), 150 + 30 * std::sin(to)}});
        }
        return alone;
    }();
    lines.insert(lines.end(), lone.begin(), lone.end());
    for (const int side : {36, 72, 103, 206}) {
        SCOPED_TRACE(testing::Message() << side << " pixels");
        const auto picture = ThumbnailFile::pictureOfData(page(lines, kPenMM), side);
        ASSERT_NE(picture, nullptr);
        const double scale = side / kPageMM;
        // Every half pixel along the lone lines, but for a pixel at the slanted line's ends, some pixel beside holds
        // clear ink.
        double faintest = 1;
        for (const Line& line : lone) {
            const double length = distance(line.from, line.to) * scale;
            for (double along = 0; along <= length; along += 0.5) {
                const platform::Point point = line.from + (line.to - line.from) * (along / length);
                if (std::min(distance(point, {170, 30}), distance(point, {200, 280})) * scale < 1)
                    continue;
                const int x = static_cast<int>(point.x * scale);
                const int y = static_cast<int>(point.y * scale);
                double darkest = 0;
                for (int aroundY = y - 1; aroundY <= y + 1; ++aroundY)
                    for (int aroundX = x - 1; aroundX <= x + 1; ++aroundX)
                        darkest = std::max(darkest, darkness(*picture, aroundX, aroundY));
                faintest = std::min(faintest, darkest);
            }
        }
        EXPECT_GT(faintest, 0.45);
        EXPECT_NEAR(meanDarkness(*picture, 35, 125), 0.5, 0.03);
    }
}

// The lines of a moiré lie closer than a pixel in a thumbnail, whose pixels take the share of them that ink covers,
// so no part of it is black where the drawing is not, and at the browser's size its bands show. Every line a pixel
// wide at full ink made most of them black squares. (At twice the size some presets' lines lie 1.5 to 2.5 pixels apart
// and are shown darker as lines of their own, which dims their bands.)
TEST(ThumbnailPictureTest, AMoireKeepsTheToneOfItsInkAndShowsItsBands) {
    const auto& presets = PatternConfigCodingRegistry::presets(PatternKind::moire);
    ASSERT_FALSE(presets.empty());
    for (const int side : {103, 206})
        for (std::size_t index = 0; index < presets.size(); ++index) {
            SCOPED_TRACE(testing::Message() << "preset " << index + 1 << " at " << side << " pixels");
            const std::vector<Polyline> drawing = ThumbnailFile::drawing(*presets[index]);
            const auto picture = ThumbnailFile::pictureOfData(ThumbnailFile::svgDocument(drawing), side);
            ASSERT_NE(picture, nullptr);
            int solid = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    solid += darkness(*picture, x, y) >= 0.9 ? 1 : 0;
            // The drawings themselves cover less than 1 % of their pixels that much.
            EXPECT_LT(solid, 0.02 * side * side);
            if (side != 103)
                continue;
            // Where ink covers a fifth or more, squares of 4 by 4 pixels have the tone of it, band by band.
            const std::vector<double> covered = coveredShares(drawing, side);
            constexpr int kBlock = 4;
            double largestError = 0;
            for (int top = 0; top + kBlock <= side; top += kBlock)
                for (int left = 0; left + kBlock <= side; left += kBlock) {
                    double dark = 0;
                    double share = 0;
                    for (int y = top; y < top + kBlock; ++y)
                        for (int x = left; x < left + kBlock; ++x) {
                            dark += darkness(*picture, x, y);
                            share += covered[static_cast<std::size_t>(y * side + x)];
                        }
                    if (share >= 0.2 * kBlock * kBlock)
                        largestError = std::max(largestError, std::abs(dark - share) / (kBlock * kBlock));
                }
            EXPECT_LT(largestError, 0.1);
        }
}

/// The mean of each square of 8 by 8 pixels, row after row, of a picture's darkness or of covered shares.
constexpr int kToneBlock = 8;
std::vector<double> blockMeans(const std::vector<double>& values, int side) {
    const int blocks = side / kToneBlock;
    std::vector<double> means(static_cast<std::size_t>(blocks) * static_cast<std::size_t>(blocks));
    for (int y = 0; y < blocks * kToneBlock; ++y)
        for (int x = 0; x < blocks * kToneBlock; ++x)
            means[static_cast<std::size_t>(y / kToneBlock * blocks + x / kToneBlock)] +=
                values[static_cast<std::size_t>(y * side + x)] / (kToneBlock * kToneBlock);
    return means;
}

std::vector<double> darknessOf(const platform::BitmapContext& image) {
    std::vector<double> dark;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark.push_back(darkness(image, x, y));
    return dark;
}

// Where a drawing's lines lie 4 pixels apart or closer, so that a square of 8 pixels and those around it hold the ink
// of two lines or more across each, they form a field, and each square of the thumbnail has the tone of its ink within
// 0.1, with no pattern that the drawing lacks: no dark frame of outer spokes in a radial moiré, no wedges or rosette in
// a spiral of many turns. Lone lines around them stay dark. (Showing every hairline apart from its neighbours by two
// pixels or more as a dark line gave the moirés' outer rings 0.25 to 0.35 where their ink is 0.07 to 0.10.)
TEST(ThumbnailPictureTest, AFieldOfLinesHasTheToneOfItsInkInEverySquareAndLoneLinesStayDark) {
    struct Case {
        PatternKind kind;
        std::size_t number;  ///< From 1, as the browser counts them.
        int side;
        bool loneLines;  ///< Drawn mostly with lines apart from others.
    };
    const Case cases[] = {
        {PatternKind::moire, 3, 92, false},   {PatternKind::moire, 3, 184, false},
        {PatternKind::moire, 7, 92, false},   {PatternKind::moire, 7, 184, false},
        {PatternKind::spiral, 2, 103, false}, {PatternKind::spiral, 7, 206, false},
        {PatternKind::knots, 6, 92, true},    {PatternKind::roseCurve, 4, 184, true},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << platform::caseName(c.kind) << " " << c.number << " at " << c.side
                                        << " pixels");
        const auto& presets = PatternConfigCodingRegistry::presets(c.kind);
        ASSERT_LE(c.number, presets.size());
        const std::vector<Polyline> drawing = ThumbnailFile::drawing(*presets[c.number - 1]);
        const auto picture = ThumbnailFile::pictureOfData(ThumbnailFile::svgDocument(drawing), c.side);
        ASSERT_NE(picture, nullptr);
        const std::vector<double> covered = coveredShares(drawing, c.side);
        const std::vector<double> shown = blockMeans(darknessOf(*picture), c.side);
        const std::vector<double> inked = blockMeans(covered, c.side);
        // One line straight across a square covers this much of it.
        const double line = kPenMM * c.side / kPageMM / kToneBlock;
        const int blocks = c.side / kToneBlock;
        const auto inkAt = [&](int x, int y) {
            return x < 0 || y < 0 || x >= blocks || y >= blocks ? 0.0 : inked[static_cast<std::size_t>(y * blocks + x)];
        };
        int fieldSquares = 0;
        double largestError = 0;
        for (int y = 0; y < blocks; ++y)
            for (int x = 0; x < blocks; ++x) {
                double around = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        around += inkAt(x + dx, y + dy) / 9;
                if (inkAt(x, y) < 2 * line || around < 2 * line)
                    continue;
                ++fieldSquares;
                largestError =
                    std::max(largestError, std::abs(shown[static_cast<std::size_t>(y * blocks + x)] - inkAt(x, y)));
            }
        EXPECT_LT(largestError, 0.1) << "over " << fieldSquares << " squares of a field";
        if (!c.loneLines)
            continue;
        // Each pixel of the drawing whose 15 by 15 pixels around hold the ink of no more than one line across,
        // diagonal or bent, lies beside a clear dark pixel.
        int lonePixels = 0;
        double faintest = 1;
        constexpr int kLoneReach = 7;
        for (int y = kLoneReach; y < c.side - kLoneReach; ++y)
            for (int x = kLoneReach; x < c.side - kLoneReach; ++x) {
                if (!(covered[static_cast<std::size_t>(y * c.side + x)] > 0.5 * line * kToneBlock))
                    continue;
                double around = 0;
                double darkest = 0;
                for (int aroundY = y - kLoneReach; aroundY <= y + kLoneReach; ++aroundY)
                    for (int aroundX = x - kLoneReach; aroundX <= x + kLoneReach; ++aroundX) {
                        around += covered[static_cast<std::size_t>(aroundY * c.side + aroundX)];
                        if (std::abs(aroundX - x) <= 1 && std::abs(aroundY - y) <= 1)
                            darkest = std::max(darkest, darkness(*picture, aroundX, aroundY));
                    }
                if (around > 1.5 * (2 * kLoneReach + 1) * line * kToneBlock)
                    continue;
                ++lonePixels;
                faintest = std::min(faintest, darkest);
            }
        EXPECT_GT(lonePixels, c.side);
        EXPECT_GT(faintest, 0.45) << "beside " << lonePixels << " pixels of lone lines";
    }
}

/// FNV-1a over a picture's pixels.
std::uint64_t pixelDigest(const platform::BitmapContext& image) {
    std::uint64_t digest = 0xCBF29CE484222325ULL;
    const std::size_t bytes = 4 * static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height());
    for (std::size_t i = 0; i < bytes; ++i)
        digest = (digest ^ image.pixels()[i]) * 0x100000001B3ULL;
    return digest;
}

// The pictures of hairlines that lie alone, in pairs, in fields of several spacings and directions and across each
// other keep every pixel, however the spacing of their lines is measured: these digests are those of the pictures as
// first made with the field tone rule.
TEST(ThumbnailPictureTest, PicturesOfFieldsAndLoneLinesKeepTheirPixels) {
    std::vector<Line> lines;
    for (const auto& [spacingMM, degrees, lowMM] : {std::tuple{0.8, 0.0, 10.0}, std::tuple{1.7, 17.0, 80.0},
                                                    std::tuple{3.1, 45.0, 150.0}, std::tuple{6.0, 80.0, 220.0}})
        for (const Line& line : parallelLines(spacingMM, degrees, lowMM, lowMM + 70))
            lines.push_back(line);
    for (const auto& [from, to] : {std::pair{platform::Point{20, 100}, platform::Point{70, 290}},
                                   std::pair{platform::Point{21.5, 100}, platform::Point{71.5, 290}},
                                   std::pair{platform::Point{90, 10}, platform::Point{290, 60}},
                                   std::pair{platform::Point{100, 200}, platform::Point{200, 120}}})
        lines.push_back({from, to});
    const std::string synthetic = page(lines, kPenMM);
    const auto presetPage = [](PatternKind kind, std::size_t number) {
        return ThumbnailFile::svgDocument(ThumbnailFile::drawing(*PatternConfigCodingRegistry::presets(kind)[number - 1]));
    };
    const struct {
        const char* name;
        std::string svg;
        std::array<std::uint64_t, 2> digests;  ///< At 184 and 256 pixels.
    } cases[] = {
        {"lines", synthetic, {0x778062b93e627716, 0xf196c67e81d51a57}},
        {"moire 3", presetPage(PatternKind::moire, 3), {0x4f596e4210056e1a, 0x4466be78054528d3}},
        {"spiral 7", presetPage(PatternKind::spiral, 7), {0x3f059148c6da6be5, 0x774fe5bb62826356}},
        {"knots 6", presetPage(PatternKind::knots, 6), {0x05a0e9fbd18697c1, 0x5e9239886b9b8c77}},
    };
    for (const auto& c : cases)
        for (std::size_t size = 0; size < 2; ++size) {
            const int side = size == 0 ? 184 : 256;
            const auto picture = ThumbnailFile::pictureOfData(c.svg, side);
            ASSERT_NE(picture, nullptr) << c.name << " at " << side;
            EXPECT_EQ(pixelDigest(*picture), c.digests[size]) << c.name << " at " << side << std::hex << ": 0x"
                                                              << pixelDigest(*picture);
        }
}

}  // namespace
}  // namespace penloom
