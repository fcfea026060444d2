#pragma once

#include "Penloom/patterns/catalog/MathFamily.h"
#include "Penloom/patterns/catalog/VisualTag.h"

#include <string>
#include <string_view>
#include <vector>

namespace penloom {

/// A generative pattern. Documents and settings store the case name; menus and the browser follow the case order.
enum class PatternKind {
    trochoid,
    cycloid,
    roseCurve,
    harmonograph,
    epicycles,
    spiral,
    vortex,
    knots,
    modularMultiplication,
    recaman,
    sona,
    curveStitching,
    spirolateral,
    superformula,
    superellipse,
    constantWidth,
    sacredGeometry,
    polygonMandala,
    wireframe,
    phyllotaxis,
    halton,
    sparkle,
    guilloche,
    moire,
    ridgeline,
    wavyLines,
    multiTwisted,
    truchet,
    hitomezashi,
    lSystem,
    cellularField,
    geometricPacking,
    warpedGrid,
    maze,
    tessellation,
    hyperbolicTiling,
    disorderedGrid,
    tileWeave,
    doodles,
    fieldGrid,
    subdivision,
    jigsaw,
    prescription,
    attractor,
    crackPattern,
    flowField,
    contourField,
    quasicrystal,
    differentialGrowth,
    cityscape,
};

constexpr auto caseNames(PatternKind) {
    return platform::nameTable(
        "trochoid", "cycloid", "roseCurve", "harmonograph", "epicycles", "spiral", "vortex", "knots",
        "modularMultiplication", "recaman", "sona", "curveStitching", "spirolateral", "superformula", "superellipse",
        "constantWidth", "sacredGeometry", "polygonMandala", "wireframe", "phyllotaxis", "halton", "sparkle",
        "guilloche", "moire", "ridgeline", "wavyLines", "multiTwisted", "truchet", "hitomezashi", "lSystem",
        "cellularField", "geometricPacking", "warpedGrid", "maze", "tessellation", "hyperbolicTiling", "disorderedGrid",
        "tileWeave", "doodles", "fieldGrid", "subdivision", "jigsaw", "prescription", "attractor", "crackPattern",
        "flowField", "contourField", "quasicrystal", "differentialGrowth", "cityscape");
}

/// The mathematical family that the kind is listed under.
[[nodiscard]] MathFamily family(PatternKind kind);
/// One to three visual styles; the first is the primary one.
[[nodiscard]] const std::vector<VisualTag>& visualTags(PatternKind kind);
/// The name of the kind's file in resources/presets, without its extension.
[[nodiscard]] std::string_view presetResourceName(PatternKind kind);

/// The name shown to the user.
[[nodiscard]] std::string localizedName(PatternKind kind);
/// A sentence on what the pattern looks like.
[[nodiscard]] std::string visualDescription(PatternKind kind);
/// A sentence on how the pattern is made.
[[nodiscard]] std::string mechanicDescription(PatternKind kind);
/// Other names that users may search for.
[[nodiscard]] std::vector<std::string> aliases(PatternKind kind);
/// The names in a comma-separated list, without the white space around them and without empty ones.
[[nodiscard]] std::vector<std::string> parseAliases(std::string_view text);

}  // namespace penloom
