// Draws the pattern browser's thumbnails of presets at a side in pixels, side by side, each kind from a new row, and
// beside each one what its drawing really covers, for judging them by eye and by number:
//
//     penloom-thumbnail-sheet sheet.png 103 [--zoom 3] [kind | kind:number...]
//
// The zoom shows each pixel as a square of that many, for looking closely. The thumbnails are made as the browser
// makes them, from the file of the preset. The second picture of each pair is an independent one: the drawing stroked
// whole by cairo at the pen's width, eight times finer, then averaged, so each of its pixels holds the share of its
// area that ink covers. One line a preset goes to the standard output: kind, preset number from 1, the share of the
// thumbnail's pixels that are at least 0.9 dark, its mean darkness, the mean covered share, the mean and the largest
// difference of the two over blocks of 4 by 4 pixels, the share of pixels at least 0.9 covered, and the largest
// difference over the blocks that ink covers at least a fifth of, then the largest difference over squares of 8 by 8
// pixels, and over those of a field of lines: where the drawing's lines lie 4 pixels apart or closer, so that the
// square and the squares around it hold the ink of two lines or more straight across each. The last lines count the
// presets whose thumbnails, and whose drawings, are more than half solid, and those whose fields of lines differ by
// more than 0.1 in some square.

#include "Penloom/browser/model/ThumbnailFile.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/system/Files.h"
#include "platform/system/TaskPool.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace penloom;

constexpr double kPageMM = 300;
constexpr double kPenMM = 0.5;
constexpr int kReferenceFineness = 8;
constexpr int kGap = 6;
constexpr int kBlock = 4;
constexpr double kSolid = 0.9;
constexpr int kToneSquare = 8;
constexpr double kFieldLines = 2;
constexpr double kFieldError = 0.1;

struct Preset {
    PatternKind kind;
    std::size_t number;  ///< From 1, as the browser's tooltips count them.
    std::size_t column;  ///< On the sheet; 0 starts a row.
    PatternConfigPtr config;
};

struct Measure {
    std::vector<double> thumbnail;  ///< Darkness of each pixel, row after row.
    std::vector<double> covered;    ///< The share of each pixel that ink covers.
    double solid = 0;
    double meanDark = 0;
    double meanCovered = 0;
    double meanBlockError = 0;
    double largestBlockError = 0;
    double largestDenseBlockError = 0;  ///< Over blocks that ink covers at least a fifth of.
    double largestSquareError = 0;      ///< Over squares of `kToneSquare` pixels.
    double largestFieldError = 0;       ///< Over those squares of a field of lines.
};

/// The mean of each square of `kToneSquare` pixels, row after row.
std::vector<double> squareMeans(const std::vector<double>& values, int side) {
    const int squares = side / kToneSquare;
    std::vector<double> means(static_cast<std::size_t>(squares) * static_cast<std::size_t>(squares));
    for (int y = 0; y < squares * kToneSquare; ++y)
        for (int x = 0; x < squares * kToneSquare; ++x)
            means[static_cast<std::size_t>(y / kToneSquare * squares + x / kToneSquare)] +=
                values[static_cast<std::size_t>(y * side + x)] / (kToneSquare * kToneSquare);
    return means;
}

/// The largest difference of the thumbnail from the covered share over all squares, and over those of a field.
void measureSquares(Measure& result, int side) {
    const std::vector<double> shown = squareMeans(result.thumbnail, side);
    const std::vector<double> inked = squareMeans(result.covered, side);
    const int squares = side / kToneSquare;
    // One line straight across a square covers this share of it.
    const double line = kPenMM * side / kPageMM / kToneSquare;
    const auto inkAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= squares || y >= squares ? 0.0 : inked[static_cast<std::size_t>(y * squares + x)];
    };
    for (int y = 0; y < squares; ++y)
        for (int x = 0; x < squares; ++x) {
            const double error = std::abs(shown[static_cast<std::size_t>(y * squares + x)] - inkAt(x, y));
            result.largestSquareError = std::max(result.largestSquareError, error);
            double around = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    around += inkAt(x + dx, y + dy) / 9;
            if (inkAt(x, y) >= kFieldLines * line && around >= kFieldLines * line)
                result.largestFieldError = std::max(result.largestFieldError, error);
        }
}

std::vector<double> darkness(const platform::BitmapContext& image) {
    std::vector<double> dark;
    dark.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const platform::Color c = image.pixel(x, y);
            // Ink on white: the lightness of an opaque grey, or of a translucent pixel laid on white.
            const double lightness = (c.red + c.green + c.blue) / 3 * c.alpha + (1 - c.alpha);
            dark.push_back(1 - lightness);
        }
    return dark;
}

/// The drawing stroked whole at the pen's width, finer, then the mean of each pixel's fine pixels.
std::vector<double> coveredShares(const std::vector<Polyline>& lines, int side) {
    const int fine = side * kReferenceFineness;
    platform::BitmapContext bitmap(fine, fine);
    const double scale = fine / kPageMM;
    bitmap.concatenate(platform::AffineTransform::scaling(scale, scale));
    platform::Path path;
    for (const Polyline& line : lines)
        if (line.size() >= 2)
            path.addLines(line);
    bitmap.stroke(path, {.width = kPenMM, .cap = platform::LineCap::butt, .join = platform::LineJoin::round});
    std::vector<double> shares(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(bitmap.pixels());
    for (int y = 0; y < fine; ++y)
        for (int x = 0; x < fine; ++x)
            shares[static_cast<std::size_t>(y / kReferenceFineness * side + x / kReferenceFineness)] +=
                (pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(fine) + static_cast<std::size_t>(x)] >>
                 24) /
                255.0;
    for (double& share : shares)
        share /= kReferenceFineness * kReferenceFineness;
    return shares;
}

Measure measure(const Preset& preset, int side) {
    const std::vector<Polyline> lines = ThumbnailFile::drawing(*preset.config);
    const auto picture = ThumbnailFile::pictureOfData(ThumbnailFile::svgDocument(lines), side);
    Measure result;
    result.thumbnail = darkness(*picture);
    result.covered = coveredShares(lines, side);
    const auto count = static_cast<double>(result.thumbnail.size());
    for (std::size_t i = 0; i < result.thumbnail.size(); ++i) {
        result.solid += result.thumbnail[i] >= kSolid ? 1 : 0;
        result.meanDark += result.thumbnail[i];
        result.meanCovered += result.covered[i];
    }
    result.solid /= count;
    result.meanDark /= count;
    result.meanCovered /= count;
    int blocks = 0;
    for (int top = 0; top + kBlock <= side; top += kBlock)
        for (int left = 0; left + kBlock <= side; left += kBlock) {
            double difference = 0;
            for (int y = top; y < top + kBlock; ++y)
                for (int x = left; x < left + kBlock; ++x) {
                    const auto i = static_cast<std::size_t>(y * side + x);
                    difference += result.thumbnail[i] - result.covered[i];
                }
            difference = std::abs(difference) / (kBlock * kBlock);
            double covered = 0;
            for (int y = top; y < top + kBlock; ++y)
                for (int x = left; x < left + kBlock; ++x)
                    covered += result.covered[static_cast<std::size_t>(y * side + x)];
            if (covered >= 0.2 * kBlock * kBlock)
                result.largestDenseBlockError = std::max(result.largestDenseBlockError, difference);
            result.meanBlockError += difference;
            result.largestBlockError = std::max(result.largestBlockError, difference);
            ++blocks;
        }
    result.meanBlockError /= std::max(blocks, 1);
    measureSquares(result, side);
    return result;
}

void drawGrey(platform::BitmapContext& sheet, const std::vector<double>& dark, int side, int zoom, int left, int top) {
    for (int y = 0; y < side * zoom; ++y) {
        std::uint32_t* row = sheet.rowPixels(top + y);
        for (int x = 0; x < side * zoom; ++x) {
            const double level = std::clamp(1 - dark[static_cast<std::size_t>(y / zoom * side + x / zoom)], 0.0, 1.0);
            const auto value = static_cast<std::uint32_t>(std::lround(level * 255));
            row[left + x] = 0xFF000000U | value << 16 | value << 8 | value;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto number = [](const char* text, int& value) {
        return std::from_chars(text, text + std::char_traits<char>::length(text), value).ec == std::errc{};
    };
    int side = 0;
    int zoom = 1;
    int first = 3;
    if (argc > 4 && std::string_view(argv[3]) == "--zoom") {
        if (!number(argv[4], zoom))
            zoom = 0;
        first = 5;
    }
    if (argc < 3 || !number(argv[2], side) || side < 8 || side > 1024 || zoom < 1 || zoom > 16) {
        std::cerr << "usage: penloom-thumbnail-sheet OUTPUT.png SIDE [--zoom N] [KIND...]\n";
        return 2;
    }
    std::vector<Preset> presets;
    std::size_t kindCount = 0;
    std::size_t columns = 0;
    const auto addKind = [&](PatternKind kind, int only) {
        const auto& list = PatternConfigCodingRegistry::presets(kind);
        std::size_t added = 0;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (only == 0 || static_cast<int>(i) + 1 == only)
                presets.push_back({kind, i + 1, added++, list[i]});
        columns = std::max(columns, added);
        ++kindCount;
    };
    for (int i = first; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto colon = argument.find(':');
        const auto kind = platform::caseNamed<PatternKind>(argument.substr(0, colon));
        int only = 0;
        if (!kind || (colon != std::string_view::npos && (!number(argv[i] + colon + 1, only) || only < 1))) {
            std::cerr << "There is no pattern kind or preset " << argument << '\n';
            return 1;
        }
        addKind(*kind, only);
    }
    if (first >= argc)
        for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds())
            addKind(kind, 0);
    std::vector<Measure> measures(presets.size());
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, presets.size(),
                                              [&](std::size_t i) { measures[i] = measure(presets[i], side); });

    // Each kind is a row of pairs: the thumbnail above, the covered share below.
    const int shown = side * zoom;
    const int cell = shown + kGap;
    platform::BitmapContext sheet(static_cast<int>(columns) * cell + kGap,
                                  static_cast<int>(kindCount) * (2 * shown + 2 * kGap) + kGap);
    sheet.fill({0, 0, static_cast<double>(sheet.width()), static_cast<double>(sheet.height())}, {0.75, 0.78, 0.85});
    std::size_t row = 0;
    int solidPresets = 0;
    int solidCovered = 0;
    int fieldsOff = 0;
    double largestFieldError = 0;
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (i > 0 && presets[i].column == 0)
            ++row;
        const int left = kGap + static_cast<int>(presets[i].column) * cell;
        const int top = kGap + static_cast<int>(row) * (2 * shown + 2 * kGap);
        drawGrey(sheet, measures[i].thumbnail, side, zoom, left, top);
        drawGrey(sheet, measures[i].covered, side, zoom, left, top + shown + kGap / 2);
        const Measure& m = measures[i];
        std::size_t coveredSolid = 0;
        for (const double share : m.covered)
            coveredSolid += share >= kSolid ? 1 : 0;
        solidPresets += m.solid > 0.5 ? 1 : 0;
        solidCovered += static_cast<double>(coveredSolid) > 0.5 * static_cast<double>(m.covered.size()) ? 1 : 0;
        fieldsOff += m.largestFieldError > kFieldError ? 1 : 0;
        largestFieldError = std::max(largestFieldError, m.largestFieldError);
        std::cout << fmt::format("{}\t{}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\n",
                                 platform::caseName(presets[i].kind), presets[i].number, m.solid, m.meanDark,
                                 m.meanCovered, m.meanBlockError, m.largestBlockError,
                                 static_cast<double>(coveredSolid) / static_cast<double>(m.covered.size()),
                                 m.largestDenseBlockError, m.largestSquareError, m.largestFieldError);
    }
    std::cout << fmt::format("# {} of {} thumbnails more than half solid at {} pixels; {} drawings are\n", solidPresets,
                             presets.size(), side, solidCovered);
    std::cout << fmt::format("# {} of {} thumbnails differ from a field of their lines by more than {} in some square; "
                             "by {:.3f} at most\n",
                             fieldsOff, presets.size(), kFieldError, largestFieldError);
    sheet.didWritePixels();
    platform::writeFileAtomically(argv[1], sheet.pngData());
}
