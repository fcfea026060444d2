#include "Penloom/browser/model/ThumbnailFile.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/StrokeRasterizer.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/svg/SVGAsset.h"
#include "Penloom/svg/SVGLimits.h"
#include "platform/system/CancellationToken.h"
#include "platform/system/Files.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace penloom {
namespace {

constexpr double kPointsPerMM = 72.0 / 25.4;
constexpr double kPageMM = 300;
constexpr double kMarginMM = 10.25;

/// Lines are inked at their own width on a grain fine enough that the narrowest is this many grains wide, so that
/// where lines lie closer than a pixel the pixel takes the share of it that their ink covers, as on paper (and a
/// moiré shows its bands); at no more than these grains a pixel and a side.
constexpr double kGrainsPerLineWidth = 1.5;
constexpr int kMostFineness = 16;
constexpr int kMostFineSide = 2048;
/// Hairlines, lines narrower than a pixel, are also inked a pixel wide at this grain, to tell where they lie.
constexpr int kWidenedFineness = 2;
/// A hairline apart from others is shown this dark where, a pixel wide, it would cover a pixel whole.
constexpr double kHairlineInk = 0.85;
/// How isolated a hairline is, where a pixel wide it covers at least `kLineCoverage` of a pixel, comes from how much
/// blank paper lies around that pixel, as the larger of two measures, each with the blank share up to which a field
/// of lines shows only its own ink and the share from which each line is shown at `kHairlineInk`, linearly between.
/// Other pixels take the isolation of the most isolated such pixel beside them.
constexpr double kLineCoverage = 0.5;
/// First, rows of this many pixels to either side of the pixel, across, down and along both diagonals, each as blank
/// as the fuller of its two sides; the second emptiest of the four counts, as across a line alone two of them are
/// blank on both sides (at a crossing of two lines, both diagonals), at the corner of a field of lines only one. Each
/// side is 0.75 blank beside lines 2.5 pixels apart, 0.5 beside lines 1.5 or 2 pixels apart, 0.25 beside lines 1.25
/// pixels apart.
constexpr int kRowReach = 2;
constexpr double kCrowdedRow = 0.25;
constexpr double kIsolatedRow = 0.6;
/// Second, the fullest of the four squares this many pixels wide that have the pixel as a corner: where a few lines
/// meet, as at the centre of a fan, each square holds blank paper between them, where at the edge of a field of lines
/// one lies within it.
constexpr int kCornerSquareSide = 9;
constexpr double kCrowdedSquare = 0.35;
constexpr double kIsolatedSquare = 0.6;

/// Grains per pixel for lines whose narrowest is `narrowest` pixels wide; at least two, so that lines about a pixel
/// apart give an even tone rather than beat against the pixels.
int thumbnailFineness(double narrowest, int side) {
    const int most = std::clamp(kMostFineSide / side, 1, kMostFineness);
    const double grains = std::isfinite(narrowest) ? std::ceil(kGrainsPerLineWidth / narrowest) : 2;
    return std::clamp(static_cast<int>(std::min(grains, static_cast<double>(most))), std::min(2, most), most);
}

/// Each square of `factor` by `factor` pixels of `fine` as one pixel of their mean. A pixel's four channels are
/// summed at once, each in 16 bits of a 64-bit word, which hold the sum of up to 257 of them.
std::unique_ptr<platform::BitmapContext> averaged(const platform::BitmapContext& fine, int factor) {
    auto result = std::make_unique<platform::BitmapContext>(fine.width() / factor, fine.height() / factor);
    platform::BitmapContext& coarse = *result;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(fine.pixels());
    const auto fineWidth = static_cast<std::size_t>(fine.width());
    const auto spread = [](std::uint64_t pixel) {
        return (pixel & 0xFF) | (pixel & 0xFF00) << 8 | (pixel & 0xFF0000) << 16 | (pixel & 0xFF000000) << 24;
    };
    std::vector<std::uint32_t> row(static_cast<std::size_t>(coarse.width()));
    std::vector<std::uint64_t> sums(row.size());
    const auto count = static_cast<std::uint64_t>(factor) * static_cast<std::uint64_t>(factor);
    for (int y = 0; y < coarse.height(); ++y) {
        std::ranges::fill(sums, 0);
        for (int fineY = y * factor; fineY < (y + 1) * factor; ++fineY) {
            const std::uint32_t* source = pixels + static_cast<std::size_t>(fineY) * fineWidth;
            for (std::uint64_t& sum : sums) {
                for (int i = 0; i < factor; ++i)
                    sum += spread(source[i]);
                source += factor;
            }
        }
        for (std::size_t x = 0; x < row.size(); ++x) {
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const std::uint64_t sum = sums[x] >> (16 * channel) & 0xFFFF;
                pixel |= static_cast<std::uint32_t>((sum + count / 2) / count) << (8 * channel);
            }
            row[x] = pixel;
        }
        coarse.setRow(y, row.data());
    }
    return result;
}

/// The ink of the strokes on a transparent square of `side` pixels, inked `fineness` times finer and averaged.
std::unique_ptr<platform::BitmapContext> inkedAt(std::span<const DrawableStroke> strokes, double scale,
                                                 platform::Point origin, int side, int fineness) {
    platform::BitmapContext fine(side * fineness, side * fineness, platform::BitmapContext::UnclearedPixels{});
    // Thumbnails are drawn side by side on the workers already; two bands only keep the work in bands of a few dozen
    // rows, whose coverage stays small.
    rasterizeStrokes(strokes, scale * fineness, origin * fineness, fine, platform::CancellationToken::never(),
                     {.bandCount = 2});
    return averaged(fine, fineness);
}

/// The isolation of each pixel of the widened hairlines where they cover `kLineCoverage` of it, from 0 in a field of
/// lines to 1 for a line alone; 0 elsewhere.
std::vector<double> hairlineIsolation(const platform::BitmapContext& widened) {
    const int columns = widened.width();
    const int rows = widened.height();
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(widened.pixels());
    // The coverage with a border of blank paper wide enough for every row and square, and its sums over the
    // rectangles from the border's corner: at (x, y) of the pixels left of x and above y.
    constexpr int kBorder = std::max(kRowReach, kCornerSquareSide);
    const int paddedColumns = columns + 2 * kBorder;
    const auto at = [paddedColumns](int x, int y) {
        return static_cast<std::size_t>(y + kBorder) * static_cast<std::size_t>(paddedColumns) +
               static_cast<std::size_t>(x + kBorder);
    };
    std::vector<double> coverage(static_cast<std::size_t>(paddedColumns) *
                                 static_cast<std::size_t>(rows + 2 * kBorder));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            coverage[at(x, y)] = (pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) +
                                         static_cast<std::size_t>(x)] >>
                                  24) /
                                 255.0;
    std::vector<double> sums(coverage.size());
    for (int y = 1 - kBorder; y < rows + kBorder; ++y)
        for (int x = 1 - kBorder; x < columns + kBorder; ++x)
            sums[at(x, y)] =
                coverage[at(x - 1, y - 1)] + sums[at(x - 1, y)] + sums[at(x, y - 1)] - sums[at(x - 1, y - 1)];
    const auto squareBlank = [&](int left, int top) {
        const int right = left + kCornerSquareSide;
        const int bottom = top + kCornerSquareSide;
        const double inked =
            sums[at(right, bottom)] - sums[at(left, bottom)] - sums[at(right, top)] + sums[at(left, top)];
        return 1 - inked / (kCornerSquareSide * kCornerSquareSide);
    };
    const auto ramp = [](double blank, double crowded, double isolated) {
        return std::clamp((blank - crowded) / (isolated - crowded), 0.0, 1.0);
    };
    constexpr std::array<std::array<int, 2>, 4> kRowSteps{{{1, 0}, {0, 1}, {1, 1}, {1, -1}}};
    constexpr int kReach = kCornerSquareSide - 1;
    std::vector<double> isolation(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const double* centre = coverage.data() + at(x, y);
            if (!(*centre >= kLineCoverage))
                continue;
            double emptiest = 0;
            double secondEmptiest = 0;
            for (const auto [dx, dy] : kRowSteps) {
                const std::ptrdiff_t step = std::ptrdiff_t{dy} * paddedColumns + dx;
                double before = 0;
                double after = 0;
                for (int i = 1; i <= kRowReach; ++i) {
                    before += centre[-i * step];
                    after += centre[i * step];
                }
                const double blank = 1 - std::max(before, after) / kRowReach;
                secondEmptiest = std::max(secondEmptiest, std::min(emptiest, blank));
                emptiest = std::max(emptiest, blank);
            }
            double isolated = ramp(secondEmptiest, kCrowdedRow, kIsolatedRow);
            if (isolated < 1) {
                double fullest = 1;
                for (const int left : {x - kReach, x})
                    for (const int top : {y - kReach, y})
                        fullest = std::min(fullest, squareBlank(left, top));
                isolated = std::max(isolated, ramp(fullest, kCrowdedSquare, kIsolatedSquare));
            }
            isolation[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x)] =
                isolated;
        }
    return isolation;
}

/// Darkens the true ink where hairlines, inked a pixel wide in `widened`, lie apart from others, to `kHairlineInk` of
/// their widened coverage, so that a lone line stays a clear, unbroken line; where they crowd, the true ink is left.
/// Each pixel takes the isolation of the most isolated one around it, so that a crossing of two lone lines and the
/// pixels whose corner a lone line cuts stay dark.
void showLoneHairlines(platform::BitmapContext& ink, const platform::BitmapContext& widened) {
    const int columns = ink.width();
    const int rows = ink.height();
    const auto index = [columns](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(x);
    };
    const std::vector<double> isolation = hairlineIsolation(widened);
    const auto* lines = reinterpret_cast<const std::uint32_t*>(widened.pixels());
    for (int y = 0; y < rows; ++y) {
        std::uint32_t* row = ink.rowPixels(y);
        for (int x = 0; x < columns; ++x) {
            const std::uint32_t line = lines[index(x, y)];
            const double coverage = (line >> 24) / 255.0;
            if (!(coverage > 0))
                continue;
            double mostIsolated = 0;
            for (int aroundY = std::max(y - 1, 0); aroundY <= std::min(y + 1, rows - 1); ++aroundY)
                for (int aroundX = std::max(x - 1, 0); aroundX <= std::min(x + 1, columns - 1); ++aroundX)
                    mostIsolated = std::max(mostIsolated, isolation[index(aroundX, aroundY)]);
            const std::uint32_t pixel = row[x];
            const double alpha = (pixel >> 24) / 255.0;
            const double wanted = kHairlineInk * coverage * mostIsolated;
            if (!(wanted > alpha))
                continue;
            // Topped up with the hairline's own colour.
            const double added = (wanted - alpha) / coverage;
            std::uint32_t result = 0;
            for (int channel = 0; channel < 4; ++channel) {
                const double value = (pixel >> (8 * channel) & 0xFF) + added * (line >> (8 * channel) & 0xFF);
                result |= static_cast<std::uint32_t>(std::min(std::lround(value), 255L)) << (8 * channel);
            }
            row[x] = result;
        }
    }
    ink.didWritePixels();
}

bool isDecimal(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           (text.size() == 1 || text.front() != '0');
}

void appendCoordinate(std::string& out, double value) {
    const double rounded = std::round(value * 100) / 100;
    char buffer[48];
    if (rounded == std::trunc(rounded) && std::abs(rounded) < 1e15) {
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(rounded));
        out.append(buffer, end);
        return;
    }
    // "%g" without the C library's locale: six significant digits, shortest of fixed and scientific.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::general, 6);
    out.append(buffer, end);
}

}  // namespace

std::string ThumbnailFile::presetDigest(const PatternConfig& config) {
    std::string coding;
    try {
        coding = PatternConfigCodingRegistry::stableJSONData(config);
    } catch (const std::exception&) {
        coding.clear();
    }
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(coding.data()), coding.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, "")).substr(0, kDigestLength);
}

std::string ThumbnailFile::fileName(PatternKind kind, std::int64_t presetIndex, std::string_view digest) {
    return fmt::format("{}_{}_{}_{}.svg", platform::caseName(kind), presetIndex, kFormatVersion, digest);
}

bool ThumbnailFile::isThumbnailName(std::string_view name) {
    constexpr std::string_view extension = ".svg";
    if (!name.ends_with(extension))
        return false;
    name.remove_suffix(extension.size());
    // From the end: digest, version, index; the kind's name is what remains and must be a kind.
    const auto digestStart = name.rfind('_');
    if (digestStart == std::string_view::npos)
        return false;
    const std::string_view digest = name.substr(digestStart + 1);
    if (digest.size() != kDigestLength || digest.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return false;
    name = name.substr(0, digestStart);
    const auto versionStart = name.rfind("_v");
    if (versionStart == std::string_view::npos || !isDecimal(name.substr(versionStart + 2)))
        return false;
    name = name.substr(0, versionStart);
    const auto indexStart = name.rfind('_');
    if (indexStart == std::string_view::npos || !isDecimal(name.substr(indexStart + 1)))
        return false;
    return platform::caseNamed<PatternKind>(name.substr(0, indexStart)).has_value();
}

std::vector<Polyline> ThumbnailFile::drawing(const PatternConfig& config) {
    const double sidePoints = kPageMM * kPointsPerMM;
    const double insetPoints = kMarginMM * kPointsPerMM;
    const platform::Rect frame{insetPoints, insetPoints, sidePoints - 2 * insetPoints, sidePoints - 2 * insetPoints};
    const platform::Path path = config.makeEngine()->generatePath(frame, platform::CancellationToken::never());
    // Tolerance 0.1 pt; the flattening already gives millimetres.
    const std::vector<Polyline> flat = flattenPath(path, 0.1 / kPointsPerMM);
    return clipPolylines(flat, {kMarginMM, kMarginMM, kPageMM - 2 * kMarginMM, kPageMM - 2 * kMarginMM});
}

std::string ThumbnailFile::svgPathData(std::span<const Polyline> polylines) {
    std::size_t pointCount = 0;
    for (const Polyline& polyline : polylines)
        pointCount += polyline.size();
    std::string out;
    out.reserve(14 * pointCount + 16);
    for (const Polyline& polyline : polylines) {
        if (polyline.size() < 2)
            continue;
        for (std::size_t i = 0; i < polyline.size(); ++i) {
            out += i == 0 ? "M" : i == 1 ? "L" : " ";
            appendCoordinate(out, polyline[i].x);
            out += ' ';
            appendCoordinate(out, polyline[i].y);
        }
    }
    return out;
}

std::string ThumbnailFile::svgDocument(std::span<const Polyline> polylines) {
    const std::string side = fmt::format("{:.1f}", kPageMM);
    std::string out;
    out.reserve(2048);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}mm\" height=\"{0}mm\" viewBox=\"0 0 {0} "
                       "{0}\">\n",
                       side);
    out += fmt::format("<rect width=\"{0}\" height=\"{0}\" fill=\"#FFFFFF\"/>\n", side);
    out += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"#000000\" stroke-width=\"{:.2f}\" "
                       "stroke-linecap=\"butt\" stroke-linejoin=\"round\"/>\n",
                       svgPathData(polylines), 0.5);
    out += "</svg>\n";
    return out;
}

void ThumbnailFile::render(const PatternConfig& config, const std::filesystem::path& file) {
    platform::writeFileAtomically(file, svgDocument(drawing(config)));
}

std::unique_ptr<platform::BitmapContext> ThumbnailFile::picture(const std::filesystem::path& file, int side) {
    std::string data;
    try {
        data = platform::readFile(file, svg::kMaxFileBytes);
    } catch (const std::exception&) {
        return nullptr;
    }
    return pictureOfData(data, side);
}

std::unique_ptr<platform::BitmapContext> ThumbnailFile::pictureOfData(std::string_view svg, int side) {
    SVGDrawing drawing;
    try {
        drawing = SVGAsset::parseStrokes(svg);
    } catch (const SVGParseError& error) {
        // A preset that draws nothing still has its white page.
        if (error.kind() != SVGParseError::Kind::noStrokableContent)
            return nullptr;
    }
    side = std::max(side, 1);
    auto image = std::make_unique<platform::BitmapContext>(side, side);
    image->fill({0, 0, static_cast<double>(side), static_cast<double>(side)}, platform::Color::white());

    const double pageSide = std::max(drawing.widthMM, drawing.heightMM);
    const double scale = pageSide > 0 ? side / pageSide : side / kPageMM;
    // A smaller page sits in the middle of the square.
    const platform::Point origin =
        pageSide > 0 ? platform::Point{(drawing.widthMM * scale - side) / 2, (drawing.heightMM * scale - side) / 2}
                     : platform::Point{};
    std::vector<DrawableStroke> strokes;
    std::vector<DrawableStroke> widened;
    strokes.reserve(drawing.strokes.size());
    // In pixels; a line of no width draws nothing.
    double narrowest = std::numeric_limits<double>::infinity();
    for (ParsedStroke& stroke : drawing.strokes) {
        const SharedPath path = sharePath(std::move(stroke.path));
        strokes.push_back(
            {path,
             {.width = stroke.widthMM, .color = stroke.color, .cap = stroke.lineCap, .dash = stroke.dashPatternMM}});
        if (stroke.widthMM > 0)
            narrowest = std::min(narrowest, stroke.widthMM * scale);
        if (stroke.widthMM > 0 && stroke.widthMM * scale < 1) {
            // A hairline's ends are too small to show their shape, and round ones are inked much faster.
            widened.push_back({path,
                               {.width = 1 / scale,
                                .color = stroke.color,
                                .cap = platform::LineCap::round,
                                .dash = std::move(stroke.dashPatternMM)}});
        }
    }
    const auto trueInk = inkedAt(strokes, scale, origin, side, thumbnailFineness(narrowest, side));
    if (!widened.empty())
        showLoneHairlines(
            *trueInk, *inkedAt(widened, scale, origin, side, std::clamp(kMostFineSide / side, 1, kWidenedFineness)));
    image->drawImage(*trueInk, {0, 0, static_cast<double>(side), static_cast<double>(side)});
    return image;
}

}  // namespace penloom
