/*
 * Checks which line and fill controls the render style section shows for a selection. The first
 * tests fill in the inputs by hand and ask what they offer; the later ones derive them from layers
 * and a page rectangle through of. Whether a fill is supported depends on geometry that is not
 * there at once, so the main loop has to settle between some of the checks, and their order
 * matters.
 */
#include "Penloom/inspector/model/RenderStyleSectionInputs.h"

#include "tests/support/MainLoop.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

// The ring fills are concentric and spiral. They are left out for a trochoid or jigsaw pattern, or
// where the inputs disallow them, but the current fill stays listed: a trochoid now filled with
// concentric keeps that entry and still loses spiral.
TEST(RenderStyleSectionInputsTest, RingFillsAreOfferedOnlyForSuitableLayersOrWhenCurrent) {
    using enum FillKind;
    struct Case {
        std::optional<PatternKind> patternKind;
        bool allowsRingFill;
        FillKind current;
        std::vector<FillKind> offered;
    };
    // The expected lists follow this order with gaps, so a ring fill kept because it is current
    // must appear at its usual place and not at the end.
    const std::vector<FillKind> all{none, concentric, spiral, parallelLines, wobbleLines, crosshatch, stipple};
    const Case cases[] = {
        {std::nullopt, true, none, all},
        {PatternKind::tessellation, true, none, all},
        {PatternKind::trochoid, true, none, {none, parallelLines, wobbleLines, crosshatch, stipple}},
        {PatternKind::jigsaw, true, none, {none, parallelLines, wobbleLines, crosshatch, stipple}},
        {std::nullopt, false, spiral, {none, spiral, parallelLines, wobbleLines, crosshatch, stipple}},
        {PatternKind::trochoid, true, concentric, {none, concentric, parallelLines, wobbleLines, crosshatch, stipple}},
    };
    for (const Case& c : cases) {
        const RenderStyleSectionInputs inputs{.patternKind = c.patternKind, .allowsRingFill = c.allowsRingFill};
        EXPECT_EQ(inputs.availableFillKinds(c.current), c.offered)
            << (c.patternKind ? platform::caseName(*c.patternKind) : "no kind") << " " << c.allowsRingFill;
    }
}

// Without fill support the control is hidden only while there is no fill. A crosshatch already set
// keeps it visible, so that it can still be changed.
TEST(RenderStyleSectionInputsTest, AnExistingFillIsShownWhereNoFillApplies) {
    using enum FillKind;
    const RenderStyleSectionInputs unsupported{.fillSupported = false};
    EXPECT_FALSE(unsupported.showsFill(none));
    EXPECT_TRUE(unsupported.showsFill(crosshatch));
    EXPECT_TRUE(RenderStyleSectionInputs{}.showsFill(none));
}

// A selection has a pattern kind only if its layers agree on one. Tessellation with trochoid has
// none but still allows ring fills, so by the first test both are offered; adding a text layer
// instead disallows them.
TEST(RenderStyleSectionInputsTest, ReadsTheKindsTextLayersAndGeometryOfTheSelection) {
    const platform::Rect page{0, 0, 500, 700};
    const LayerPtr trochoid = std::make_shared<Layer>(test::patternLayer());
    const LayerPtr tessellation =
        std::make_shared<Layer>(LayerAttributes{.body = LayerBody::preset(PatternKind::tessellation)});
    const LayerPtr text = std::make_shared<Layer>(test::textLayer());
    LayerAttributes openAttributes;
    // A line between two points encloses no area, unlike the rectangle of the closed layer below.
    openAttributes.body = test::FixedPattern(test::pathThrough({{{0, 0}, {100, 100}}})).body();
    const LayerPtr open = std::make_shared<Layer>(openAttributes);
    LayerAttributes closedAttributes;
    closedAttributes.body = test::FixedPattern(test::rectanglePath({0, 0, 100, 100})).body();
    const LayerPtr closed = std::make_shared<Layer>(closedAttributes);

    EXPECT_EQ(RenderStyleSectionInputs::of({}, page), RenderStyleSectionInputs{});
    EXPECT_EQ(RenderStyleSectionInputs::of({tessellation}, page).patternKind, PatternKind::tessellation);
    EXPECT_EQ(RenderStyleSectionInputs::of({tessellation, trochoid}, page).patternKind, std::nullopt);
    EXPECT_EQ(RenderStyleSectionInputs::of({tessellation, text}, page).patternKind, std::nullopt);
    EXPECT_FALSE(RenderStyleSectionInputs::of({tessellation, text}, page).allowsRingFill);
    EXPECT_TRUE(RenderStyleSectionInputs::of({tessellation, trochoid}, page).allowsRingFill);

    // Until the geometry is known the answer is yes, even for the open path. The same question
    // after settling gives no, so this check must come before the first settle.
    EXPECT_TRUE(RenderStyleSectionInputs::of({open}, page).fillSupported) << "no geometry yet";
    test::settle();
    EXPECT_FALSE(RenderStyleSectionInputs::of({open}, page).fillSupported);
    // One layer that can take a fill is enough for the whole selection.
    EXPECT_TRUE(RenderStyleSectionInputs::of({open, closed}, page).fillSupported);
    test::settle();
    // The closed layer is checked alone after settling, when the answer no longer rests on
    // geometry still to come.
    EXPECT_TRUE(RenderStyleSectionInputs::of({closed}, page).fillSupported);
    EXPECT_TRUE(RenderStyleSectionInputs::of({open, tessellation}, page).fillSupported);
    EXPECT_FALSE(RenderStyleSectionInputs::of({open}, page).isRenderingAsync);
}

}  // namespace
}  // namespace penloom

namespace penloom {
namespace {

// After Move Fill each layer shows only what changes what it draws: the outline layer no fill, which the fill layer
// draws and edits for both; the fill layer no line, which strokes only the outline, and no choice of no fill, which
// would leave it blank. A selection of both shows both.
TEST(RenderStyleSectionInputsTest, TheLayersOfMoveFillShowOnlyTheControlsThatChangeWhatTheyDraw) {
    // The three layers share body, line and fill, so differences in the results come from the
    // render part alone.
    const auto layerOf = [](LayerRenderPart part) {
        return std::make_shared<Layer>(LayerAttributes{
            .body = LayerBody::preset(PatternKind::tessellation),
            .renderStyle = {.line = LineStyle::wobble(), .fill = FillStyle::wobbleLines()},
            .renderPart = part,
        });
    };
    const LayerPtr outline = layerOf(LayerRenderPart::outline);
    const LayerPtr fill = layerOf(LayerRenderPart::fill);
    const LayerPtr whole = layerOf(LayerRenderPart::full);
    struct Case {
        const char* name;
        std::vector<LayerPtr> selected;
        bool line;
        bool fill;
        bool noFillOffered;
    };
    const Case cases[] = {
        {"outline", {outline}, true, false, true},
        {"fill", {fill}, false, true, false},
        {"both", {outline, fill}, true, true, true},
        {"a whole layer", {whole}, true, true, true},
    };
    const platform::Rect area{0, 0, 200, 150};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RenderStyleSectionInputs inputs = RenderStyleSectionInputs::of(c.selected, area);
        EXPECT_EQ(inputs.showsLine(), c.line);
        // A fill that is set is passed here, which the earlier test shows is enough to keep the
        // control visible without fill support. The outline layer must hide it all the same.
        EXPECT_EQ(inputs.showsFill(FillKind::wobbleLines), c.fill);
        // The current fill is not none, so none is not listed merely for being current. Counting
        // also catches a duplicate entry.
        EXPECT_EQ(std::ranges::count(inputs.availableFillKinds(FillKind::wobbleLines), FillKind::none),
                  c.noFillOffered ? 1 : 0);
    }
}

}  // namespace
}  // namespace penloom
