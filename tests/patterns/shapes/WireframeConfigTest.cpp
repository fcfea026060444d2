/*
 * Pins down how the wireframe configuration behaves towards its JSON document, the engine built
 * from it, the random source and the rows of its form. The usual pattern is to start from a
 * default configuration, set a few fields and compare whole objects, so a field that moves by
 * mistake fails the comparison as well. Documents round values while the engine receives them
 * unrounded, and the tests hold both sides of that. Random draws come from a scripted list of
 * shares, which makes the order of the draws part of the contract.
 */
#include "Penloom/engines/shapes/WireframeEngine.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/shapes/WireframeConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <gmock/gmock.h>

#include <set>

namespace penloom {
namespace {

using platform::JsonReader;
using platform::JsonValue;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// The identities of the rows that the form shows for the configuration.
std::set<std::string> shownRows(const WireframeConfig& config) {
    // Visibility is asked of each row with the current values, so the result follows the form and
    // projection set in config. The set forgets order and repeats, and callers compare membership
    // alone.
    std::set<std::string> ids;
    for (const ParameterDescriptor& row : config.schema().descriptors(config.parameterMode))
        if (row.isVisible(config))
            ids.insert(row.id);
    return ids;
}

TEST(WireframeConfigTest, DocumentsRoundAnglesToWholeDegreesAndRatiosToHundredths) {
    WireframeConfig config;
    // Values halfway between two steps round away from zero: 12.5 becomes 13 and −30.5 becomes
    // −31. These halves and 0.125 are exact in binary, so the results show the rounding rule and
    // not a representation error.
    config.azimuthDegrees = 12.5;
    config.elevationDegrees = -30.5;
    config.cubeAspect = 0.125;
    config.torusTubeRatio = 0.333;
    const JsonValue json = config.toJson();
    const JsonReader reader(json);
    EXPECT_EQ(reader.members().size(), 25u);
    EXPECT_FALSE(reader.find("parameterMode"));
    EXPECT_EQ(reader.required<double>("azimuthDegrees"), 13);
    EXPECT_EQ(reader.required<double>("elevationDegrees"), -31);
    EXPECT_EQ(reader.required<double>("cubeAspect"), 0.13);
    EXPECT_EQ(reader.required<double>("torusTubeRatio"), 0.33);
    EXPECT_EQ(reader.required<std::string>("form"), "cube");
    EXPECT_EQ(reader.required<std::string>("polyhedronShape"), "icosahedron");
}

TEST(WireframeConfigTest, ADocumentRoundTripsAndNeedsEveryKey) {
    WireframeConfig config;
    config.form = WireframeForm::polyhedron;
    config.projection = WireframeProjection::isometric;
    config.removeHiddenLines = false;
    config.azimuthDegrees = -140;
    config.torusRings = 7;
    config.prismHeightRatio = 2.25;
    config.polyhedronShape = PolyhedronShape::dodecahedron;
    EXPECT_EQ(test::reloaded(config), config);
    const JsonValue stored = config.toJson();
    for (const auto& member : JsonReader(stored).members()) {
        JsonValue json = config.toJson();
        // One key is taken from a fresh document in each pass, so a failure names the single key
        // whose absence was tolerated.
        json.remove(member.first);
        EXPECT_THROW(test::decoded<WireframeConfig>(json), platform::JsonError) << member.first;
    }
    EXPECT_THROW(test::decoded<WireframeConfig>(test::jsonWith(config, {{"form", "tetrahedron"}})),
                 platform::JsonError);
}

TEST(WireframeConfigTest, TheEngineGetsTheStoredValuesUnchanged) {
    WireframeConfig config;
    config.sphereLatitudes = 1'000'000;  // the builders bound it; the configuration keeps it
    config.coneHeightRatio = -3;
    config.azimuthDegrees = 12.25;
    const auto engine = test::engineOf<WireframeEngine>(config);
    // The casts compare just the parameter part that both types share. An azimuth of 12.25 also
    // shows that the whole-degree rounding of documents is not applied on the way to the engine.
    EXPECT_EQ(static_cast<const WireframeParameters&>(engine), static_cast<const WireframeParameters&>(config));
}

TEST(WireframeConfigTest, OnlyAnOrthographicViewTurnsByScrolling) {
    WireframeConfig config;
    EXPECT_TRUE(config.rotatesByScrolling());
    config.projection = WireframeProjection::isometric;
    EXPECT_FALSE(config.rotatesByScrolling());
}

TEST(WireframeConfigTest, AdoptsTheFormProjectionAndPolyhedronOfAnother) {
    WireframeConfig other;
    other.form = WireframeForm::polyhedron;
    other.projection = WireframeProjection::isometric;
    other.polyhedronShape = PolyhedronShape::octahedron;
    other.azimuthDegrees = 99;
    other.torusRings = 5;
    WireframeConfig config;
    config.adoptVariant(other);
    WireframeConfig expected;
    // Azimuth and torus rings stay at their defaults here, since adopting a variant must not carry
    // over the other's numbers.
    expected.form = other.form;
    expected.projection = other.projection;
    expected.polyhedronShape = other.polyhedronShape;
    EXPECT_EQ(config, expected);
}

TEST(WireframeConfigTest, RandomisingDrawsTheViewThenTheCurrentFormsSettingsOnTheirSteps) {
    WireframeConfig cube;
    auto random = test::ScriptedRandomSource::at({0.5, 0.751, 1, 0.5});
    cube.randomize(random);
    WireframeConfig expected;
    // Together with the polyhedron below this fixes the azimuth span: shares of 0.25 and 0.5 give
    // −90 and 0, which fits −180 + share × 360.
    expected.azimuthDegrees = 0;
    expected.elevationDegrees = 30;  // −60 + 0.751 × 120 = 30.12, on its whole degree
    expected.cubeSubdivisions = 4;
    expected.cubeAspect = 0.7;
    EXPECT_EQ(cube, expected);
    EXPECT_EQ(test::reloaded(cube), cube);

    WireframeConfig polyhedron;
    polyhedron.form = WireframeForm::polyhedron;
    // Two shares suffice: a polyhedron's own row is its shape, which randomising leaves alone, so
    // just the view is drawn.
    auto viewOnly = test::ScriptedRandomSource::at({0.25, 0});
    polyhedron.randomize(viewOnly);
    WireframeConfig turned;
    turned.form = WireframeForm::polyhedron;
    turned.azimuthDegrees = -90;
    turned.elevationDegrees = -60;
    EXPECT_EQ(polyhedron, turned);
}

TEST(WireframeConfigTest, TheFormShowsOnlyItsOwnRowsAndIsometricHidesTheAngles) {
    const std::pair<WireframeForm, std::vector<std::string>> cases[] = {
        {WireframeForm::cube, {"cubeSubdivisions", "cubeAspect"}},
        {WireframeForm::sphere, {"sphereLatitudes", "sphereLongitudes"}},
        {WireframeForm::torus, {"torusRings", "torusSections", "torusTubeRatio"}},
        {WireframeForm::pyramid, {"pyramidSegments", "pyramidHeightRatio", "pyramidSubdivisions"}},
        {WireframeForm::cone, {"coneMeridians", "coneHeightRatio", "coneSubdivisions"}},
        {WireframeForm::cylinder, {"cylinderMeridians", "cylinderHeightRatio", "cylinderSubdivisions"}},
        {WireframeForm::prism, {"prismSegments", "prismHeightRatio", "prismSubdivisions"}},
        {WireframeForm::polyhedron, {"polyhedronShape"}},
    };
    for (const auto& [form, own] : cases) {
        for (const WireframeProjection projection : platform::allCases<WireframeProjection>()) {
            WireframeConfig config;
            config.form = form;
            config.projection = projection;
            // These three rows show for each form and projection. An orthographic cube adds the
            // two angles and its own two rows, seven in total.
            std::vector<std::string> expected{"form", "projection", "removeHiddenLines"};
            if (projection == WireframeProjection::orthographic) {
                expected.push_back("azimuthDegrees");
                expected.push_back("elevationDegrees");
            }
            expected.insert(expected.end(), own.begin(), own.end());
            EXPECT_THAT(shownRows(config), UnorderedElementsAreArray(expected)) << platform::caseName(form);
        }
    }
    const ParameterSchema schema = WireframeConfig().schema();
    EXPECT_EQ(schema.designDescriptors.size(), 22u);
    EXPECT_EQ(schema.formulaDescriptors.size(), 22u);
    EXPECT_THAT(schema.sharedDescriptors, IsEmpty());
    EXPECT_FALSE(schema.showsModeSwitcher);
}

TEST(WireframeConfigTest, SlidersHoldTheirValuesOnTheStepsThatDocumentsKeep) {
    WireframeConfig config;
    for (const ParameterDescriptor& row : config.schema().designDescriptors) {
        const auto* slider = std::get_if<ParameterDescriptor::DoubleSlider>(&row.control);
        if (slider == nullptr)
            continue;
        SCOPED_TRACE(row.id);
        // The extra 0.001234 puts the value off its step, so the setter has to snap it. A span
        // from 0 to 1 would ask for 0.601234 and has to hold 0.6; an unsnapped value would come
        // back from the document changed.
        slider->field.set(config, 0.4 * slider->range.lower + 0.6 * slider->range.upper + 0.001234);
        const double value = slider->field.get(config);
        EXPECT_EQ(test::reloaded(config), config);
        EXPECT_NEAR(value, 0.4 * slider->range.lower + 0.6 * slider->range.upper, 0.006);
    }
    const ParameterDescriptor azimuth = config.schema().designDescriptors[1];
    // The row is fetched by position, so its identity is asserted first; std::get would throw if
    // another kind of control stood there.
    ASSERT_EQ(azimuth.id, "azimuthDegrees");
    std::get<ParameterDescriptor::DoubleSlider>(azimuth.control).field.set(config, 12.4);
    EXPECT_EQ(config.azimuthDegrees, 12);
}

}  // namespace
}  // namespace penloom
