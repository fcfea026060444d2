/*
 * Binds the tiling parameters to the inspector, the documents and the engine. One table holds
 * ranges, rounding and visibility, while the pickers for family, type and variants are built by
 * hand, because the types on offer depend on the family of the current one. The type also decides
 * which rows are visible and which values randomising draws. The star point count has its own
 * coder, so the table is coded in two parts around it.
 */
#include "Penloom/patterns/tilings/TessellationConfig.h"

#include "Penloom/engines/tilings/TessellationEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"
#include "platform/json/JsonError.h"

#include <algorithm>

namespace penloom {
namespace {

using enum TessellationType;

bool isCubeWeave(const TessellationParameters& p) {
    return p.type == cubeWeave;
}

// The type and the three variant choices are chosen outside the generic rows; "starPointCount" is coded by number
// beside the table.
const ParameterTable<TessellationParameters> kTessellationParameters{
    parameter("type", &TessellationParameters::type),
    parameter("tileSizeMM", &TessellationParameters::tileSizeMM, Decimals{1},
              "Inspector.Pattern.tessellationTileSizeLabel", Range{2, 100}, NumberFormat{1, " mm"}),
    parameter("substitutionDepth", &TessellationParameters::substitutionDepth,
              "Inspector.Pattern.tessellationSubstitutionDepthLabel", Range{1, 6},
              VisibleWhen{[](const TessellationParameters& p) { return usesSubstitutionDepth(p.type); }}),
    parameter("starRatio", &TessellationParameters::starRatio, Decimals{2},
              "Inspector.Pattern.tessellationStarRatioLabel", Range{0.2, 0.9}, NumberFormat{2},
              VisibleWhen{[](const TessellationParameters& p) { return p.type == starPolygon; }}),
    parameter("stellationAmount", &TessellationParameters::stellationAmount, Decimals{2},
              "Inspector.Pattern.tessellationStellationAmountLabel", Range{0, 1}, NumberFormat{2},
              VisibleWhen{[](const TessellationParameters& p) { return p.type == stellated; }}),
    parameter("rotation", &TessellationParameters::rotation, Decimals{1}, "Inspector.Pattern.tessellationRotationLabel",
              Range{0, 360}, NumberFormat{1, "°"},
              VisibleWhen{[](const TessellationParameters& p) { return !isCubeWeave(p); }}),
    parameter("gapMM", &TessellationParameters::gapMM, Decimals{1}, "Inspector.Pattern.tessellationGapLabel",
              Range{0, 10}, NumberFormat{1, " mm"},
              VisibleWhen{[](const TessellationParameters& p) { return !isCubeWeave(p); }}),
    parameter("compoundSubtype", &TessellationParameters::compoundSubtype),
    parameter("stellationBase", &TessellationParameters::stellationBase),
};

// Stores the count as its number of points, so the document holds 8 and not a position in the
// enum. The local number starts from the current count; writing ends after the field, while
// reading replaces the number and then looks for the case with that many points.
void codeStarPointCount(RecordCoder& coder, StarPointCount& count) {
    std::int64_t points = pointsOf(count);
    coder.field("starPointCount", points);
    if (!coder.isReading())
        return;
    for (const StarPointCount candidate : platform::allCases<StarPointCount>())
        if (pointsOf(candidate) == points) {
            count = candidate;
            return;
        }
    // Reached only when reading a number that no case has, such as 7. The count is still the old
    // one then, but the fields that codeFields reads before it are already set.
    throw platform::JsonError("A star tiling has 6, 8 or 12 points, not " + std::to_string(points));
}

/// The family picker has no field of its own: it reads the type's family, and choosing another family takes its
/// first type. The type picker offers the types of the current family only; the types' own options stay as they are.
ParameterDescriptors variantRows(TessellationFamily family) {
    using Config = TessellationConfig;
    // The labels must follow the order of typesOf, because the type picker below uses its index as
    // a position in that list.
    std::vector<std::string> typeLabels;
    for (const TessellationType type : typesOf(family))
        typeLabels.push_back(displayName(type));
    return {
        rows::menuPicker("Inspector.Pattern.tessellationFamilyLabel", optionLabels<TessellationFamily>(),
                         FieldBinding<int>([](const Config& config) { return static_cast<int>(familyOf(config.type)); },
                                           [](Config& config, int index) {
                                               const auto chosen = static_cast<TessellationFamily>(index);
                                               // Choosing the family already in use must change
                                               // nothing; without this test the type would fall
                                               // back to the first of its family. The call to
                                               // front() needs each family to have at least one
                                               // type.
                                               if (familyOf(config.type) != chosen)
                                                   config.type = typesOf(chosen).front();
                                           })),
        rows::menuPicker("Inspector.Pattern.tessellationTypeLabel", std::move(typeLabels),
                         FieldBinding<int>(
                             [](const Config& config) {
                                 // The index counts within the family and not within the enum, so
                                 // the third type of a family is shown as 2. This relies on the
                                 // type being in its own family's list; the search would otherwise
                                 // yield the list's size, one past the last label.
                                 const auto types = typesOf(familyOf(config.type));
                                 return static_cast<int>(std::ranges::find(types, config.type) - types.begin());
                             },
                             [](Config& config, int index) {
                                 const auto types = typesOf(familyOf(config.type));
                                 // The labels belong to the family that the schema was built for,
                                 // but the list here follows the config's current type. An index
                                 // left over from a longer list can therefore lie outside it, and
                                 // the type then stays as it is.
                                 if (index >= 0 && static_cast<std::size_t>(index) < types.size())
                                     config.type = types[static_cast<std::size_t>(index)];
                             })),
        rows::menuPicker("Inspector.Pattern.tessellationStarPointsLabel", optionLabels<StarPointCount>(),
                         FieldBinding<int>::of<Config>(&Config::starPointCount))
            .visibleWhen([](const Config& config) { return config.type == starPolygon; }),
        rows::menuPicker("Inspector.Pattern.tessellationCompoundSubtypeLabel", optionLabels<CompoundSubtype>(),
                         FieldBinding<int>::of<Config>(&Config::compoundSubtype))
            .visibleWhen([](const Config& config) { return config.type == compound; }),
        rows::menuPicker("Inspector.Pattern.tessellationStellationBaseLabel", optionLabels<StellationBase>(),
                         FieldBinding<int>::of<Config>(&Config::stellationBase))
            .visibleWhen([](const Config& config) { return config.type == stellated; }),
    };
}

}  // namespace

std::unique_ptr<PatternEngine> TessellationConfig::makeEngine() const {
    // The engine bounds the depth and the tile count itself; the stored values stay as they are.
    return std::make_unique<TessellationEngine>(*this);
}

// The type and its variant choices are kept. The rotation is drawn first and for each type, used
// or not, so the size and gap take the same places in the random sequence for the cube weave as
// for the others.
void TessellationConfig::randomize(RandomSource& random) {
    // Drawn on the steps that documents keep, so that a saved drawing reopens as it was.
    const double newRotation = platform::roundedToDecimals(random.realBelow(0, 360), 1);
    // The cube weave hides its rotation row; turning it anyway would move what the user cannot set back.
    if (type != cubeWeave)
        rotation = newRotation;
    // The size has to be settled before the gap, whose upper limit may depend on it.
    tileSizeMM = platform::roundedToDecimals(random.real(8, 40), 1);
    // A gap of an eighth of the tile erases every hat and every slender star at once; their draw stays below it.
    const bool hasFineTiles = type == hatTile || type == starPolygon;
    // A hat of 20 mm allows gaps up to 0.11 * 20 = 2.2 mm, below the critical 2.5 mm. The smallest
    // tile, 8 mm, allows 0.88 mm, which rounds to 0.9 at most and is still below 1 mm. From about
    // 27.3 mm the general limit of 3 mm applies.
    gapMM = platform::roundedToDecimals(random.real(0, hasFineTiles ? std::min(3.0, 0.11 * tileSizeMM) : 3), 1);
    // Only the value that the type makes use of is drawn; the others keep what they had, ready for
    // a later change of type.
    if (type == starPolygon)
        starRatio = platform::roundedToDecimals(random.real(0.3, 0.7), 2);
    else if (type == stellated)
        stellationAmount = platform::roundedToDecimals(random.real(0.2, 0.9), 2);
    else if (usesSubstitutionDepth(type))
        substitutionDepth = random.integer(2, 4);
}

ParameterSchema TessellationConfig::schema() const {
    ParameterDescriptors rows;
    // Rows hidden for the current type are listed too, since their visibility is tested against
    // the config and can change with it.
    for (const std::string_view name :
         {"tileSizeMM", "substitutionDepth", "starRatio", "stellationAmount", "rotation", "gapMM"})
        rows.push_back(kTessellationParameters.row<TessellationConfig>(name));
    // The type picker's labels are fixed for the present family here, so the schema has to be
    // built again after the family changes.
    return {.variantDescriptors = variantRows(familyOf(type)), .designDescriptors = rows, .formulaDescriptors = rows};
}

std::vector<std::string> TessellationConfig::optionSearchTerms() const {
    return optionLabels<TessellationType, TessellationFamily, StarPointCount, CompoundSubtype, StellationBase>();
}

void TessellationConfig::codeFields(RecordCoder& coder) {
    // The mode is not coded, so reading sets it to formula and writing leaves it alone.
    if (coder.isReading())
        parameterMode = ParameterMode::formula;
    // The two name lists, with the point count between them, set the order of the fields. Together
    // they name each entry of the table once; a new entry must be added to one of them to be
    // coded.
    kTessellationParameters.code(coder, *this, {"type", "tileSizeMM", "substitutionDepth", "rotation", "gapMM"});
    codeStarPointCount(coder, starPointCount);
    kTessellationParameters.code(coder, *this, {"starRatio", "compoundSubtype", "stellationBase", "stellationAmount"});
}

// Takes over what the pickers choose and leaves sizes, angle, gap and amounts alone. The family
// needs no line of its own, as it is read from the type.
void TessellationConfig::copyVariant(const TessellationConfig& other) {
    type = other.type;
    starPointCount = other.starPointCount;
    compoundSubtype = other.compoundSubtype;
    stellationBase = other.stellationBase;
}

}  // namespace penloom
