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
#include <vector>

namespace penloom {
namespace {

constexpr double kPointsPerMM = 72.0 / 25.4;
constexpr double kPageMM = 300;
constexpr double kMarginMM = 10.25;

/// Pictures are inked at up to this many times their side, and at no more than this many pixels a side.
constexpr int kSupersampling = 3;
constexpr int kSupersampledSide = 512;

/// Each square of `factor` by `factor` pixels of `fine` as one pixel of their mean.
std::unique_ptr<platform::BitmapContext> averaged(const platform::BitmapContext& fine, int factor) {
    auto result = std::make_unique<platform::BitmapContext>(fine.width() / factor, fine.height() / factor);
    platform::BitmapContext& coarse = *result;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(fine.pixels());
    const auto fineWidth = static_cast<std::size_t>(fine.width());
    std::vector<std::uint32_t> row(static_cast<std::size_t>(coarse.width()));
    std::vector<std::uint32_t> sums(4 * row.size());
    const auto count = static_cast<std::uint32_t>(factor * factor);
    for (int y = 0; y < coarse.height(); ++y) {
        std::ranges::fill(sums, 0);
        for (int fineY = y * factor; fineY < (y + 1) * factor; ++fineY) {
            const std::uint32_t* source = pixels + static_cast<std::size_t>(fineY) * fineWidth;
            for (std::size_t x = 0; x < row.size() * static_cast<std::size_t>(factor); ++x) {
                std::uint32_t* sum = sums.data() + 4 * (x / static_cast<std::size_t>(factor));
                for (int channel = 0; channel < 4; ++channel)
                    sum[channel] += source[x] >> (8 * channel) & 0xFF;
            }
        }
        for (std::size_t x = 0; x < row.size(); ++x) {
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 4; ++channel)
                pixel |= (sums[4 * x + static_cast<std::size_t>(channel)] + count / 2) / count << (8 * channel);
            row[x] = pixel;
        }
        coarse.setRow(y, row.data());
    }
    return result;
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

    // Inked finer, then averaged: lines closer than a pixel give an even tone instead of moiré.
    const int fineness = std::clamp(kSupersampledSide / side, 1, kSupersampling);
    const double pageSide = std::max(drawing.widthMM, drawing.heightMM);
    const double scale = pageSide > 0 ? side / pageSide : side / kPageMM;
    std::vector<DrawableStroke> strokes;
    strokes.reserve(drawing.strokes.size());
    for (ParsedStroke& stroke : drawing.strokes) {
        // A hairline's ends are too small to show their shape, and round ones are inked much faster when this wide.
        const bool widened = stroke.widthMM < 1 / scale;
        strokes.push_back({sharePath(std::move(stroke.path)),
                           {.width = widened ? 1 / scale : stroke.widthMM,
                            .color = stroke.color,
                            .cap = widened ? platform::LineCap::round : stroke.lineCap,
                            .dash = std::move(stroke.dashPatternMM)}});
    }
    // A smaller page sits in the middle of the square.
    const platform::Point origin{(drawing.widthMM * scale - side) / 2, (drawing.heightMM * scale - side) / 2};
    // Thumbnails are drawn side by side on the workers already, so each takes one band.
    platform::BitmapContext fine(side * fineness, side * fineness);
    rasterizeStrokes(strokes, scale * fineness, pageSide > 0 ? origin * fineness : platform::Point{}, fine,
                     platform::CancellationToken::never(), {.bandCount = 1});
    image->drawImage(*averaged(fine, fineness), {0, 0, static_cast<double>(side), static_cast<double>(side)});
    return image;
}

}  // namespace penloom
