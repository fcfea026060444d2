#pragma once

#include "Penloom/geometry/Polyline.h"
#include "Penloom/patterns/catalog/PatternKind.h"
#include "Penloom/patterns/config/PatternConfig.h"
#include "platform/graphics/BitmapContext.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace penloom {

/// The cached picture of one preset: a five-line SVG of a 300 mm square, named by kind, preset index, format
/// version and the preset's digest, so that a changed preset gets a new name. Any thread may call it.
class ThumbnailFile {
public:
    ThumbnailFile() = delete;

    /// Raised when the pictures of older files are not to be shown again; the sweep then removes those files once.
    static constexpr std::string_view kFormatVersion = "v2";
    static constexpr std::size_t kDigestLength = 12;

    /// The first 12 lower-case hexadecimal digits of the SHA-256 of the configuration's stable coding; of empty data
    /// when it cannot be coded.
    [[nodiscard]] static std::string presetDigest(const PatternConfig& config);
    /// "<kind>_<index>_v2_<digest>.svg".
    [[nodiscard]] static std::string fileName(PatternKind kind, std::int64_t presetIndex, std::string_view digest);
    /// Whether `name` has the form of `fileName` for some kind, index, digest and format version, this one or an
    /// older one: only such files are ours to sweep.
    [[nodiscard]] static bool isThumbnailName(std::string_view name);

    /// The drawing in millimetres: generated in the page less a margin of 10.25 mm, not fitted, flattened, clipped.
    [[nodiscard]] static std::vector<Polyline> drawing(const PatternConfig& config);
    /// The path data: "M x y L x y x y…" per polyline of two or more points, coordinates to 0.01 mm.
    [[nodiscard]] static std::string svgPathData(std::span<const Polyline> polylines);
    /// The whole file's text.
    [[nodiscard]] static std::string svgDocument(std::span<const Polyline> polylines);
    /// Draws the preset and writes its file atomically. Throws `platform::FileError`.
    static void render(const PatternConfig& config, const std::filesystem::path& file);

    /// A file's page fitted into a white square of `side` pixels, its strokes inked by the canvas's rasteriser, which
    /// draws every path whole however many points it has. Strokes are inked at their own width on a grain finer than
    /// the narrowest, then averaged, so that each pixel takes the share of it that ink covers: lines closer than a
    /// pixel give the tone of their ink, and a moiré its bands. Hairlines, lines narrower than a pixel, are shown
    /// darker, as lines a pixel wide: a lone one as a dark line, so that a line finer than the picture's grain stays
    /// one clear, unbroken line, and lines side by side by no more than their spacing allows, so that where they form a
    /// field it keeps its tone and shows no pattern that the drawing lacks. None for a file that is missing or not a
    /// drawing.
    [[nodiscard]] static std::unique_ptr<platform::BitmapContext> picture(const std::filesystem::path& file, int side);
    /// The same of a file's text.
    [[nodiscard]] static std::unique_ptr<platform::BitmapContext> pictureOfData(std::string_view svg, int side);
};

}  // namespace penloom
