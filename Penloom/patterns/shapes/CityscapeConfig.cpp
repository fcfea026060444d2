/*
 * Defines how a cityscape configuration is stored, edited, randomised and handed to its engine.
 * Static tables tie a parameter's document name to its member, rounding, label and range; form
 * rows and document coding both draw on them and so share names and decimals. The hatching pickers
 * are the exception, with bindings of their own. Randomising writes the fields directly and
 * repeats the tables' rounding by hand, so a change of decimals must be made in both places.
 */
#include "Penloom/patterns/shapes/CityscapeConfig.h"

#include "Penloom/engines/shapes/CityscapeEngine.h"
#include "Penloom/foundation/parameters/OptionLabels.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

// Every weight is kept with two decimals and its row sets it so, so that the picks drawn are those a reopened
// document draws.
template <typename Mix>
Parameter<Mix> weight(std::string_view name, double Mix::*member, std::string_view labelKey) {
    return parameter(name, member, Decimals{2}, Snapped{}, labelKey, Range{0, 1});
}

// The names are document keys and also the keys by which the row functions and `codeFields` pick
// entries, so renaming one affects those lists and the document form. `elementFilter` has no
// label: it is coded, but no row is requested for it. The height ranges overlap, so the rows allow
// a maximum below the minimum, which `makeEngine` settles.
const ParameterTable<CityscapeParameters> kCityscapeParameters{
    parameter("gridSize", &CityscapeParameters::gridSize, "Inspector.Pattern.cityscapeGridSizeLabel", Range{2, 30}),
    parameter("minHeight", &CityscapeParameters::minHeight, "Inspector.Pattern.cityscapeMinHeightLabel", Range{1, 8}),
    parameter("maxHeight", &CityscapeParameters::maxHeight, "Inspector.Pattern.cityscapeMaxHeightLabel", Range{1, 12}),
    parameter("buildingSpacing", &CityscapeParameters::buildingSpacing, Decimals{2}, Snapped{},
              "Inspector.Pattern.cityscapeSpacingLabel", Range{0, 2}),
    parameter("skipProbability", &CityscapeParameters::skipProbability, Decimals{2}, Snapped{},
              "Inspector.Pattern.cityscapeSkipProbabilityLabel", Range{0, 0.95}),
    parameter("zoomMode", &CityscapeParameters::zoomMode, "Inspector.Pattern.cityscapeZoomLabel"),
    parameter("seed", &CityscapeParameters::seed, "Inspector.Pattern.truchetVariationLabel", Range{0, 999999},
              DisplayValue{[](const CityscapeParameters&) { return std::string(); }}),
    parameter("elementFilter", &CityscapeParameters::elementFilter),
};

// Each weight runs over 0 … 1 on its own and nothing here normalises them, so these four may sum
// to anything from 0 to 4.
const ParameterTable<CityscapeFootprintMix> kFootprintWeights{
    weight("oneByOne", &CityscapeFootprintMix::oneByOne, "Inspector.Pattern.cityscapeFootprintOneByOneLabel"),
    weight("twoByOne", &CityscapeFootprintMix::twoByOne, "Inspector.Pattern.cityscapeFootprintTwoByOneLabel"),
    weight("twoByTwo", &CityscapeFootprintMix::twoByTwo, "Inspector.Pattern.cityscapeFootprintTwoByTwoLabel"),
    weight("threeByThree", &CityscapeFootprintMix::threeByThree,
           "Inspector.Pattern.cityscapeFootprintThreeByThreeLabel"),
};

const ParameterTable<CityscapeRoofMix> kRoofWeights{
    weight("flat", &CityscapeRoofMix::flat, "Inspector.Pattern.cityscapeRoofFlatLabel"),
    weight("gabled", &CityscapeRoofMix::gabled, "Inspector.Pattern.cityscapeRoofGabledLabel"),
    weight("hipped", &CityscapeRoofMix::hipped, "Inspector.Pattern.cityscapeRoofHippedLabel"),
    weight("pyramid", &CityscapeRoofMix::pyramid, "Inspector.Pattern.cityscapeRoofPyramidLabel"),
    weight("shed", &CityscapeRoofMix::shed, "Inspector.Pattern.cityscapeRoofShedLabel"),
};

// The member is called `doubleDoor` because `double` is a keyword; the document name has no such
// limit.
const ParameterTable<CityscapeDoorMix> kDoorWeights{
    weight("left", &CityscapeDoorMix::left, "Inspector.Pattern.cityscapeDoorLeftLabel"),
    weight("center", &CityscapeDoorMix::center, "Inspector.Pattern.cityscapeDoorCenterLabel"),
    weight("right", &CityscapeDoorMix::right, "Inspector.Pattern.cityscapeDoorRightLabel"),
    weight("single", &CityscapeDoorMix::single, "Inspector.Pattern.cityscapeDoorSingleLabel"),
    weight("double", &CityscapeDoorMix::doubleDoor, "Inspector.Pattern.cityscapeDoorDoubleLabel"),
};

const ParameterTable<CityscapeWindowMix> kWindowWeights{
    weight("none", &CityscapeWindowMix::none, "Inspector.Pattern.cityscapeWindowNoneLabel"),
    weight("left", &CityscapeWindowMix::left, "Inspector.Pattern.cityscapeWindowLeftLabel"),
    weight("right", &CityscapeWindowMix::right, "Inspector.Pattern.cityscapeWindowRightLabel"),
    weight("both", &CityscapeWindowMix::both, "Inspector.Pattern.cityscapeWindowBothLabel"),
    weight("diversity", &CityscapeWindowMix::diversity, "Inspector.Pattern.cityscapeWindowDiversityLabel"),
};

// One test for the table's angle and spacing rows and for the hand-made style picker, so the three
// appear and vanish together.
bool isHatched(const CityscapeHatching& hatching) {
    return hatching.side != CityscapeHatchingSide::none;
}

// The two pickers are made by hand below: they hold a chosen position to the cases there are.
const ParameterTable<CityscapeHatching> kHatching{
    parameter("side", &CityscapeHatching::side),
    parameter("style", &CityscapeHatching::style),
    parameter("angle", &CityscapeHatching::angle, Decimals{0}, Snapped{}, "Inspector.Pattern.cityscapeHatchingAngleLabel",
              Range{0, 180}, NumberFormat{0, "°"}, VisibleWhen{isHatched}),
    parameter("spacing", &CityscapeHatching::spacing, Decimals{1}, Snapped{},
              "Inspector.Pattern.cityscapeHatchingSpacingLabel", Range{0.5, 5}, NumberFormat{1, " mm"},
              VisibleWhen{isHatched}),
};

template <typename Part, typename Mix>
void codeObject(RecordCoder& coder, std::string_view key, const ParameterTable<Mix>& table, Part& part) {
    // The same call serves writing and reading, which is why `part` is not const: reading fills it
    // in place.
    coder.object(key, [&](RecordCoder& members) { table.code(members, part); });
}

// Makes rows that edit `part(config)` instead of the configuration itself. The suffix tells apart
// parts whose members share a name, as doors and windows do with `left` and `right`.
template <typename Mix, typename Part>
ParameterDescriptors rowsOfPart(const ParameterTable<Mix>& table, Part part, std::string_view idSuffix) {
    return table.template rowsOf<CityscapeConfig>(part, idSuffix);
}

/// A uniform weight in 0 … 1 with the two decimals that documents keep.
double randomWeight(RandomSource& random) {
    // A draw of 0.4567, say, is kept as 0.46, the value that a document would hold.
    return platform::roundedToDecimals(random.real(0, 1), 2);
}

}  // namespace

std::unique_ptr<PatternEngine> CityscapeConfig::makeEngine() const {
    // The engine clamps the counts (grid, floors) and fractions; the stored values stay as read.
    CityscapeParameters parameters = *this;
    // Changes the copy only: a stored minimum of 6 with a maximum of 4 reaches the engine as 6 and
    // 6, while the configuration still holds 4.
    parameters.maxHeight = std::max(maxHeight, minHeight);
    return std::make_unique<CityscapeEngine>(parameters);
}

void CityscapeConfig::randomize(RandomSource& random) {
    // The order of the cases decides which draws each group gets, so changing it changes what a
    // given random sequence produces.
    for (const CityscapeElement element : platform::allCases<CityscapeElement>())
        randomize(random, element);
}

// Redraws one group. `all` does not mean every group: it covers the seed, grid, heights and skip
// probability, and the full set comes from the other overload. `buildingSpacing`, `zoomMode` and
// `elementFilter` are left as they are in each case.
void CityscapeConfig::randomize(RandomSource& random, CityscapeElement element) {
    switch (element) {
        case CityscapeElement::all:
            seed = random.integer(0, 999999);
            gridSize = random.integer(2, 30);
            minHeight = random.integer(1, 3);
            // The lower bound uses the minimum just drawn, so the order of these two lines
            // matters: a minimum of 3 gives a range from 4 to 8, which keeps the maximum above the
            // minimum.
            maxHeight = random.integer(static_cast<int>(minHeight) + 1, 8);
            skipProbability = platform::roundedToDecimals(random.real(0, 0.25), 2);
            break;
        case CityscapeElement::walls:
            for (double* value : {&footprintMix.oneByOne, &footprintMix.twoByOne, &footprintMix.twoByTwo,
                                  &footprintMix.threeByThree})
                *value = randomWeight(random);
            break;
        case CityscapeElement::roofs:
            for (double* value : {&roofMix.flat, &roofMix.gabled, &roofMix.hipped, &roofMix.pyramid, &roofMix.shed})
                *value = randomWeight(random);
            break;
        case CityscapeElement::doors:
            for (double* value : {&doorMix.left, &doorMix.center, &doorMix.right, &doorMix.single, &doorMix.doubleDoor})
                *value = randomWeight(random);
            break;
        case CityscapeElement::windows:
            for (double* value :
                 {&windowMix.none, &windowMix.left, &windowMix.right, &windowMix.both, &windowMix.diversity})
                *value = randomWeight(random);
            break;
        case CityscapeElement::hatching:
            hatching.side = platform::allCases<CityscapeHatchingSide>()[random.below(3)];
            // Style, angle and spacing are drawn even when the side is `none`, so the calls to
            // `random` do not depend on the side.
            hatching.style = random.boolean() ? CityscapeHatchingStyle::crosshatch : CityscapeHatchingStyle::parallel;
            hatching.angle = random.integer(0, 180);
            hatching.spacing = platform::roundedToDecimals(random.real(0.5, 5.0), 1);
            break;
    }
}

ParameterDescriptor CityscapeConfig::zoomDescriptor() {
    return kCityscapeParameters.row<CityscapeConfig>("zoomMode");
}

ParameterDescriptors CityscapeConfig::buildingDescriptors() {
    ParameterDescriptors rows;
    for (const std::string_view name : {"gridSize", "minHeight", "maxHeight", "buildingSpacing", "skipProbability", "seed"})
        rows.push_back(kCityscapeParameters.row<CityscapeConfig>(name));
    return rows;
}

ParameterDescriptors CityscapeConfig::footprintDescriptors() {
    // The accessor is generic so that it accepts a const configuration for reading and a mutable
    // one for writing. `-> auto&` returns the member itself; a copy would swallow the written
    // weight.
    return rowsOfPart(kFootprintWeights, [](auto& config) -> auto& { return config.footprintMix; }, "Footprint");
}

ParameterDescriptors CityscapeConfig::roofDescriptors() {
    return rowsOfPart(kRoofWeights, [](auto& config) -> auto& { return config.roofMix; }, "Roof");
}

ParameterDescriptors CityscapeConfig::doorDescriptors() {
    return rowsOfPart(kDoorWeights, [](auto& config) -> auto& { return config.doorMix; }, "Door");
}

ParameterDescriptors CityscapeConfig::windowDescriptors() {
    return rowsOfPart(kWindowWeights, [](auto& config) -> auto& { return config.windowMix; }, "Window");
}

ParameterDescriptors CityscapeConfig::hatchingDescriptors() {
    const auto sideCount = static_cast<int>(platform::allCases<CityscapeHatchingSide>().size());
    ParameterDescriptor side = rows::picker(
        "Inspector.Pattern.cityscapeHatchingSideLabel", optionLabels<CityscapeHatchingSide>(),
        FieldBinding<int>([](const CityscapeConfig& config) { return static_cast<int>(config.hatching.side); },
                          [sideCount](CityscapeConfig& config, int index) {
                              // Positions outside the cases go to the nearest end: -1 to 0,
                              // `sideCount` to `sideCount - 1`. The casts treat a position as the
                              // enumerator's value, so the values must run from 0 without gaps, in
                              // the order of the labels.
                              config.hatching.side = static_cast<CityscapeHatchingSide>(std::clamp(index, 0, sideCount - 1));
                          }));
    side.id = "hatchingSide";
    ParameterDescriptor style =
        rows::picker(
            "Inspector.Pattern.cityscapeHatchingStyleLabel", optionLabels<CityscapeHatchingStyle>(),
            FieldBinding<int>([](const CityscapeConfig& config) { return static_cast<int>(config.hatching.style); },
                              [](CityscapeConfig& config, int index) {
                                  // Anything below 1 is parallel, anything else crosshatch. The
                                  // getter returns the enumerator's value, so a choice reads back
                                  // as made only with parallel as 0 and crosshatch as 1.
                                  config.hatching.style =
                                      index < 1 ? CityscapeHatchingStyle::parallel : CityscapeHatchingStyle::crosshatch;
                              }))
            .visibleWhen(
                RecordFunction<bool>([](const CityscapeConfig& config) { return isHatched(config.hatching); }));
    style.id = "hatchingStyle";
    ParameterDescriptors rows{std::move(side), std::move(style)};
    // Adds angle and spacing from the table after the pickers. The returned list lives until the
    // loop ends, so its rows can be moved out.
    for (ParameterDescriptor& row : rowsOfPart(kHatching, [](auto& config) -> auto& { return config.hatching; }, "Hatching"))
        rows.push_back(std::move(row));
    return rows;
}

ParameterSchema CityscapeConfig::schema() const {
    ParameterSchema schema;
    // All rows are shared, since there is one parameter set and the mode makes no difference. The
    // variable does not hide the namespace in `rows::sectionHeader`, as lookup before `::` ignores
    // variables.
    ParameterDescriptors& rows = schema.sharedDescriptors;
    rows.push_back(zoomDescriptor());
    const auto append = [&rows](ParameterDescriptors group) {
        std::ranges::move(group, std::back_inserter(rows));
    };
    append(buildingDescriptors());
    // A header titles the rows after it, so it is pushed before its group; the zoom and building
    // rows above have none.
    rows.push_back(rows::sectionHeader("Inspector.Pattern.cityscapeBuildingsHeader"));
    append(footprintDescriptors());
    rows.push_back(rows::sectionHeader("Inspector.Pattern.cityscapeRoofsHeader"));
    append(roofDescriptors());
    rows.push_back(rows::sectionHeader("Inspector.Pattern.cityscapeDoorsHeader"));
    append(doorDescriptors());
    rows.push_back(rows::sectionHeader("Inspector.Pattern.cityscapeWindowsHeader"));
    append(windowDescriptors());
    rows.push_back(rows::sectionHeader("Inspector.Pattern.cityscapeHatchingHeader"));
    append(hatchingDescriptors());
    return schema;
}

std::vector<std::string> CityscapeConfig::optionSearchTerms() const {
    return optionLabels<CityscapeZoomMode, CityscapeRoofStyle>();
}

void CityscapeConfig::codeFields(RecordCoder& coder) {
    // One parameter set: "parameterMode" is neither written nor read.
    parameterMode = ParameterMode::design;
    // Only the named entries are coded, so a parameter added to the table must also join this list
    // or the one at the end to be kept in documents.
    kCityscapeParameters.code(coder, *this,
                              {"gridSize", "minHeight", "maxHeight", "buildingSpacing", "skipProbability", "zoomMode"});
    codeObject(coder, "footprintMix", kFootprintWeights, footprintMix);
    codeObject(coder, "roofMix", kRoofWeights, roofMix);
    codeObject(coder, "doorMix", kDoorWeights, doorMix);
    codeObject(coder, "windowMix", kWindowWeights, windowMix);
    codeObject(coder, "hatching", kHatching, hatching);
    kCityscapeParameters.code(coder, *this, {"seed", "elementFilter"});
}

// Takes over the zoom mode, the mixes and the hatching; grid, heights, spacing, skip probability,
// seed and `elementFilter` keep their own values.
void CityscapeConfig::copyVariant(const CityscapeConfig& other) {
    zoomMode = other.zoomMode;
    footprintMix = other.footprintMix;
    roofMix = other.roofMix;
    doorMix = other.doorMix;
    windowMix = other.windowMix;
    hatching = other.hatching;
}

}  // namespace penloom
