/*
 * Holds the catalog's facts about each pattern kind and looks up its texts. Family and tags come
 * from one constant table, which is built on first use and then shared by all callers. Names,
 * descriptions and aliases go through localizedCaseName with a prefix per sort of text; the
 * aliases arrive as one comma-separated string, which is then split. A new kind needs a row in the
 * table as well as its enumerator and case name.
 */
#include "Penloom/patterns/catalog/PatternKind.h"

#include "Penloom/foundation/LocalizedCaseName.h"
#include "platform/text/Unicode.h"

#include <map>
#include <ranges>

namespace penloom {
namespace {

// One row of the table: what the menu groups by and what the visual styles are.
struct Classification {
    MathFamily family;
    // The order matters, since visualTags hands out the vector as it stands and its first entry
    // counts as the primary style.
    std::vector<VisualTag> tags;
};

// The reference points into a static table, so it stays valid after the call and visualTags can
// pass on part of it without a copy.
const Classification& classification(PatternKind kind) {
    using enum MathFamily;
    using enum VisualTag;
    // The family is set by the row, not by the place in the enumeration: curveStitching stands
    // among the curves there but belongs to multiline. Both enumerations are opened for short
    // names, so they must not share an enumerator name.
    static const std::map<PatternKind, Classification> table = {
        {PatternKind::trochoid, {curves, {radial, tangle}}},
        {PatternKind::cycloid, {curves, {radial, form, tangle}}},
        {PatternKind::roseCurve, {curves, {radial, organic}}},
        {PatternKind::harmonograph, {curves, {tangle, radial}}},
        {PatternKind::epicycles, {curves, {radial, tangle}}},
        {PatternKind::spiral, {curves, {radial}}},
        {PatternKind::vortex, {curves, {radial, organic}}},
        {PatternKind::knots, {curves, {tangle, radial}}},
        {PatternKind::modularMultiplication, {curves, {radial}}},
        {PatternKind::recaman, {curves, {radial, tangle}}},
        {PatternKind::sona, {curves, {tangle, form}}},
        {PatternKind::curveStitching, {multiline, {form, radial}}},
        {PatternKind::spirolateral, {curves, {radial, tangle}}},
        {PatternKind::superformula, {shapes, {form, organic}}},
        {PatternKind::superellipse, {shapes, {form}}},
        {PatternKind::constantWidth, {shapes, {form}}},
        {PatternKind::sacredGeometry, {shapes, {radial, form}}},
        {PatternKind::polygonMandala, {shapes, {radial, form}}},
        {PatternKind::wireframe, {shapes, {form}}},
        {PatternKind::phyllotaxis, {points, {radial, organic, field}}},
        {PatternKind::halton, {points, {field}}},
        {PatternKind::sparkle, {points, {radial, field}}},
        {PatternKind::guilloche, {multiline, {radial, field}}},
        {PatternKind::moire, {multiline, {field}}},
        {PatternKind::ridgeline, {multiline, {field, organic}}},
        {PatternKind::wavyLines, {multiline, {field, organic}}},
        {PatternKind::multiTwisted, {multiline, {radial, tangle}}},
        {PatternKind::truchet, {tilings, {tile}}},
        {PatternKind::hitomezashi, {tilings, {tile, tangle}}},
        {PatternKind::lSystem, {generativeSystems, {fractal, organic}}},
        {PatternKind::cellularField, {gridsPacking, {tile, field}}},
        {PatternKind::geometricPacking, {gridsPacking, {tile, fractal}}},
        {PatternKind::warpedGrid, {gridsPacking, {tile, field}}},
        {PatternKind::maze, {generativeSystems, {tangle, tile}}},
        {PatternKind::tessellation, {tilings, {tile, form}}},
        {PatternKind::hyperbolicTiling, {tilings, {tile, radial}}},
        {PatternKind::disorderedGrid, {gridsPacking, {tile}}},
        {PatternKind::tileWeave, {tilings, {tile}}},
        {PatternKind::doodles, {generativeSystems, {field}}},
        {PatternKind::fieldGrid, {gridsPacking, {field, tile}}},
        {PatternKind::subdivision, {tilings, {tile}}},
        {PatternKind::jigsaw, {tilings, {tile}}},
        {PatternKind::prescription, {generativeSystems, {organic, field}}},
        {PatternKind::attractor, {simulation, {tangle, organic}}},
        {PatternKind::crackPattern, {simulation, {organic, fractal, field}}},
        {PatternKind::flowField, {simulation, {field, organic}}},
        {PatternKind::contourField, {simulation, {field, organic}}},
        {PatternKind::quasicrystal, {multiline, {field, radial}}},
        {PatternKind::differentialGrowth, {simulation, {organic, field}}},
        {PatternKind::cityscape, {shapes, {form, tile}}},
    };
    // Throws std::out_of_range for a kind without a row, instead of making up an empty
    // classification.
    return table.at(kind);
}

}  // namespace

MathFamily family(PatternKind kind) {
    return classification(kind).family;
}

const std::vector<VisualTag>& visualTags(PatternKind kind) {
    return classification(kind).tags;
}

std::string_view presetResourceName(PatternKind kind) {
    // The files of these two kinds are not named after the case; every other kind uses its case
    // name, so spiral gives "spiral".
    switch (kind) {
    case PatternKind::curveStitching:
        return "curvestitch";
    case PatternKind::doodles:
        return "doodlesPresets";  // "doodles" is the collection of drawings.
    default:
        return platform::caseName(kind);
    }
}

std::string localizedName(PatternKind kind) {
    return localizedCaseName("Pattern.Name.", kind);
}

std::string visualDescription(PatternKind kind) {
    return localizedCaseName("Pattern.VisualDescription.", kind);
}

std::string mechanicDescription(PatternKind kind) {
    return localizedCaseName("Pattern.MechanicDescription.", kind);
}

// The localized string is a temporary, which is fine because parseAliases copies each name out of
// it.
std::vector<std::string> aliases(PatternKind kind) {
    return parseAliases(localizedCaseName("Pattern.Aliases.", kind));
}

std::vector<std::string> parseAliases(std::string_view text) {
    std::vector<std::string> names;
    // Two commas in a row, or one at the end, give an empty piece, which the check below drops: "
    // a, ,b c," becomes "a" and "b c". White space inside a name stays.
    for (const auto piece : std::views::split(text, ',')) {
        const std::string name(platform::trimmed(std::string_view(piece.begin(), piece.end())));
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}

}  // namespace penloom
