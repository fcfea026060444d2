/*
 * Checks how a layer's attributes become the path that is drawn: the body's own figure is fitted,
 * baked, styled and transformed, then cut by masks and path range. Most tests play two routes
 * against each other. computeRenderedPath and computeVisiblePath work everything out in one call,
 * while a Layer hands out what it has so far and reaches the same result once test::settle or
 * settledPath has let its work finish. The tests that don't settle first do so on purpose, to see
 * what a layer shows in between. Expected bounds are in points, worked out by hand for a small
 * square area.
 */
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/document/page/DocumentProperties.h"
#include "Penloom/geometry/Polyline.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "tests/support/DrawingFromNothing.h"
#include "tests/support/HeavyContourFields.h"
#include "tests/support/MainLoop.h"
#include "tests/support/RangesCutFor.h"
#include "tests/support/SingleProcessor.h"
#include "tests/support/document/EditableLayer.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

namespace penloom {
namespace {

using platform::Path;
using platform::Point;
using platform::Rect;
using test::FixedPattern;
using test::polylinesNear;
using test::rectanglePath;
using test::rectNear;
using test::settledPath;
using test::subpathVertices;

// The side of 100 points keeps expected coordinates easy to work out: with a two-point stroke a
// fitted figure has 98 points to fill, from 1 to 99.
constexpr Rect kGeometryArea{0, 0, 100, 100};
// Also the centre of kGeometryArea, so a mask without an offset lies over the middle of the
// figure.
constexpr Point kPageCenter{50, 50};
// Layer offsets and mask sizes are in millimetres while paths are in points; expected values
// convert with this factor.
constexpr double kPointsPerMM = pointsFromMillimeters(1);
// The width is stored in millimetres, so it is converted back from points. Half of it, one point,
// is the margin that fitting leaves on each side and that content bounds add around the ink.
const LayerStrokeStyle kTwoPoints{.width = millimetersFromPoints(2)};
// Two copies side by side, both hatched: a single rectangle gives exactly two outlines, which come
// before the hatching in the path.
const RenderStyle kHatchedGrid{.fill = FillStyle::crosshatch(),
                               .repeats = RepeatStyle::grid({.columns = 2, .rows = 1})};

// The flag has to be set before body() is called, since the body is what the layer gets. Without
// it a FixedPattern stays at the coordinates it was given.
LayerBody fitted(Path path) {
    FixedPattern pattern(std::move(path));
    pattern.fits = true;
    return pattern.body();
}

// Their engine paths are long enough for the fit's bounds and transform and for the placement to be cut into runs.
TEST(LayerGeometryTest, HeavyContourLayersArePlacedTheSameOnOneProcessorAsOnMany) {
    const test::DrawingFromNothing fromNothing;
    const DocumentProperties page;
    for (const auto& config : test::contourFieldsAtTheSlidersEnds()) {
        SCOPED_TRACE(config->toJson().dump());
        const LayerAttributes layer{.body = LayerBody(PatternKind::contourField, config),
                                    .transform = {1.5, 30, {4, -2}}};
        // The guard lives only as long as the lambda, so this reference alone is computed on one
        // processor and the runs below are not held to it.
        const Path one = [&] {
            const test::SingleProcessor single;
            return computeRenderedPath(layer, page.drawableRect());
        }();
        // A short path might not be cut into runs at all, and the comparison below would then
        // prove nothing about where the cuts fall.
        ASSERT_GT(one.elementCount(), 20'000u);
        // Cutting into two and into five runs puts the seams in different places. The paths are
        // compared exactly, so even a rounding difference at a seam fails.
        for (const std::size_t processors : {2u, 5u}) {
            const test::RangesCutFor several(processors);
            EXPECT_TRUE(computeRenderedPath(layer, page.drawableRect()) == one) << processors << " processors";
        }
    }
}

// Each case isolates one stage or one order of stages. For the fitted one, the 10 by 20 figure has
// 98 by 98 points to fill, so its scale is min(9.8, 4.9) = 4.9 and it becomes 49 by 98, centred at
// x = 50 - 24.5 = 25.5. Baking that by 2 and 90 degrees gives 196 by 98 about (50, 50), hence x =
// -48: it runs past the area because nothing fits it again.
TEST(LayerGeometryTest, StagesPlaceTheFigure) {
    const Path tall = rectanglePath({0, 0, 10, 20});
    // Keeps its own coordinates, so baking turns it about its own centre: around (5, 10), 10 by 20
    // doubles to 20 by 40 and turns to 40 by 20, from (-15, 0).
    const LayerBody unfitted = FixedPattern(tall).body();
    const struct {
        const char* name;
        LayerAttributes layer;
        // The transform works about the area's centre instead. At scale 2 the corner (0, 0) goes
        // to 50 - 2 * 50 = -50. A clockwise quarter turn takes (x, y) to (100 - y, x), so the
        // figure covers x from 80 to 100 before the offset moves it. In the thinned case the last
        // of eleven fitted lines stays at y = 99; thinned before fitting, it would be a flat line,
        // which is not fitted.
        Rect bounds;
    } cases[] = {
        {"as drawn", {.body = unfitted}, {0, 0, 10, 20}},
        {"fitted inside half the stroke", {.body = fitted(tall), .stroke = kTwoPoints}, {25.5, 1, 49, 98}},
        {"a flat line is not fitted", {.body = fitted(test::rungs(1))}, {0, 0, 10, 0}},
        {"baked about its own centre", {.body = unfitted, .bakedShape = {2, 90}}, {-15, 0, 40, 20}},
        {"baked about the area's centre after fitting, which keeps its scale",
         {.body = fitted(tall), .stroke = kTwoPoints, .bakedShape = {2, 90}},
         {-48, 1, 196, 98}},
        {"fitted again after repeating",
         {.body = fitted(tall), .stroke = kTwoPoints, .renderStyle = kHatchedGrid},
         {1, 1, 98, 98}},
        {"scaled about the area's centre", {.body = unfitted, .transform = {.scale = 2}}, {-50, -50, 20, 40}},
        {"turned clockwise, then moved",
         {.body = unfitted, .transform = {1, 90, {10, -1}}},
         {80 + 10 * kPointsPerMM, -kPointsPerMM, 20, 10}},
        {"thinned after fitting",
         {.body = fitted(test::rungs(11)), .stroke = kTwoPoints, .interleaveSelection = {{11, 10}}},
         {1, 99, 98, 0}},
    };
    for (const auto& each : cases)
        EXPECT_THAT(computeRenderedPath(each.layer, kGeometryArea).boundingBox(), rectNear(each.bounds)) << each.name;
}

TEST(LayerGeometryTest, TheCachesGiveWhatAWorkerComputesForEveryBody) {
    // Text and the calibration figure are not pattern kinds, so they are added by hand; the loop
    // adds a preset of each registered kind, which brings new kinds into the test by themselves.
    std::vector<LayerBody> bodies{TextConfig{}, LayerBody::calibration()};
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds())
        bodies.push_back(LayerBody::preset(kind));
    for (const LayerBody& body : bodies) {
        SCOPED_TRACE(LayerAttributes{.body = body}.toJson().dump());
        // Sets a value for the transform, repeats, masks, path range and baked shape together, so
        // that a stage skipped or applied in another order on the cached route shows up as a
        // different path.
        const Layer layer({.body = body,
                           .transform = {0.5, 30, {1, 2}},
                           .renderStyle = {.repeats = RepeatStyle::mirror()},
                           .negativeMasks = {{.sizeMM = {5, 5}}},
                           .pathRange = {0.1, 0.9},
                           .bakedShape = {0.9, 10}});
        const Path expected = computeRenderedPath(layer.attributes(), kGeometryArea);
        // Two empty paths would compare equal, so the body must draw something for the next checks
        // to mean anything.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(settledPath(layer, kGeometryArea), expected);
        // The rendered path is still whole; masks and path range are applied only on the way to
        // the visible path, which is why the expected path goes through cutToVisible here and not
        // above.
        EXPECT_EQ(*layer.visiblePath(kGeometryArea, kPageCenter),
                  cutToVisible(expected, layer.attributes(), kPageCenter));
    }
}

// A decoration leaves out the outlines, so fitting it by its own bounds would enlarge the
// hatching. It has to be placed by the bounds of the full figure, and the inset makes the two
// differ.
TEST(LayerGeometryTest, ADecorationLiesWhereTheFullResultHasIt) {
    LayerAttributes layer{.body = fitted(rectanglePath({0, 0, 10, 20})), .renderStyle = kHatchedGrid};
    layer.renderStyle.fill = FillStyle::crosshatch({.boundaryInset = 0.3});
    auto full = subpathVertices(computeRenderedPath(layer, kGeometryArea));
    full.erase(full.begin(), full.begin() + 2);  // The two outlines.
    ASSERT_FALSE(full.empty());

    layer.renderPart = LayerRenderPart::decoration;
    EXPECT_THAT(subpathVertices(computeRenderedPath(layer, kGeometryArea)), polylinesNear(full));
    // The part is still decoration, so with no fill or repeats in the style there is nothing left
    // to draw.
    layer.renderStyle = {};
    EXPECT_TRUE(computeRenderedPath(layer, kGeometryArea).isEmpty());
}

// The pattern draws two short lines when plain but offers a rectangle as its closed regions. The
// lines span only 10 by 1 points, so a result as large as the area can only come from the closed
// regions.
TEST(LayerGeometryTest, AFillAsksThePatternForClosedRegions) {
    FixedPattern pattern(test::rungs(2));
    pattern.closedRegions = rectanglePath(kGeometryArea);
    test::EditableLayer layer({.body = pattern.body()});
    // Without a fill the pattern's own drawing is used untouched, although closed regions are
    // available.
    EXPECT_EQ(settledPath(layer, kGeometryArea), pattern.path);
    layer.setRenderStyle({.fill = FillStyle::crosshatch()});
    EXPECT_THAT(settledPath(layer, kGeometryArea).boundingBox(), rectNear(kGeometryArea));
}

// The outline and the fill parts of a drawing are cut as the drawing is: the masks cut both, and the path range is
// measured on both together, so the two parts drawn one after the other are the drawing. A decoration, as older
// documents keep it, is cut as a drawing of its own.
TEST(LayerGeometryTest, TheOutlineAndTheFillPartAreCutAsTheirDrawingIs) {
    const struct {
        const char* name;
        LayerPathRange range;
    } cases[] = {{"whole", {}},
                 {"within the outline", {0.05, 0.2}},
                 {"across both", {0.1, 0.7}},
                 {"within the fill", {0.6, 0.9}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        LayerAttributes layer{.body = fitted(rectanglePath({0, 0, 10, 20})),
                              .transform = {.scale = 0.8, .rotation = 15},
                              .renderStyle = {.line = LineStyle::wobble(),
                                              .fill = FillStyle::wobbleLines(),
                                              .repeats = kHatchedGrid.repeats},
                              .negativeMasks = {{.sizeMM = {5, 5}}},
                              .pathRange = each.range};
        // Computed while the layer still has its default part, before the loop below changes it;
        // this is the whole that the parts must add up to.
        const Path drawing = computeVisiblePath(layer, kGeometryArea, kPageCenter);
        ASSERT_FALSE(drawing.isEmpty());
        Path parts;
        for (const LayerRenderPart part : {LayerRenderPart::outline, LayerRenderPart::fill}) {
            layer.renderPart = part;
            const Path drawn = computeVisiblePath(layer, kGeometryArea, kPageCenter);
            // The cached route must agree on the uncut path for each part as well, not just on the
            // cut one.
            EXPECT_EQ(settledPath(Layer(layer), kGeometryArea), computeRenderedPath(layer, kGeometryArea));
            const Layer cached(layer);
            // Called for its effect only: the layer has to finish its work before visiblePath can
            // give the final cut.
            settledPath(cached, kGeometryArea);
            EXPECT_EQ(*cached.visiblePath(kGeometryArea, kPageCenter), drawn);
            // The outline is added before the fill because the comparison with the drawing is
            // exact, including the order of the strokes.
            parts.addPath(drawn);
            // Its ink, before the transform, is where it draws.
            LayerAttributes unplaced = layer;
            // Content bounds leave out the transform, so it is cleared to make the computed path
            // comparable. The masks go too, while the path range stays and still decides how much
            // of this part is drawn.
            unplaced.transform = {};
            unplaced.negativeMasks = {};
            const Layer bare(unplaced);
            settledPath(bare, kGeometryArea);
            // A range that lies within one part leaves nothing of the other, and an empty path has
            // no bounds to widen by half the stroke.
            if (const Path own = computeVisiblePath(unplaced, kGeometryArea, kPageCenter); !own.isEmpty()) {
                const double halfWidth = unplaced.stroke.widthPt() / 2;
                EXPECT_EQ(bare.contentBounds(kGeometryArea), own.boundingBox().inset(-halfWidth, -halfWidth));
            }
        }
        // If the range were measured on each part by itself, 0.1 to 0.7 would drop the first tenth
        // of the fill as well and the joined parts would no longer match.
        EXPECT_EQ(parts, drawing);

        // Here the fill alone counts as the full length: a range of 0.1 to 0.7 keeps that share of
        // the fill, whatever the length of the outline.
        layer.renderPart = LayerRenderPart::decoration;
        const Path fillAlone = computeRenderedPath(layer, kGeometryArea);
        EXPECT_EQ(computeVisiblePath(layer, kGeometryArea, kPageCenter), cutToVisible(fillAlone, layer, kPageCenter));
    }
}

// Where a figure's outline crosses or runs over itself, or a line grazes a corner, a fill's line spans next to
// nothing; a pen lowered for it leaves a dot that the fill never meant. No fill of a preset or a text draws such a
// stroke on paper, at any scale of the layer: some of these draw nothing at all.
TEST(LayerGeometryTest, NoFillOfAPresetDrawsAStrokeShorterThanThePensDot) {
    // The finest plotter pens draw lines 0.1 mm wide; a stroke on the dot but for rounding is as long.
    constexpr double kFinestPenDot = pointsFromMillimeters(0.1) * (1 - 1e-9);
    // Letters 1 mm high leave very short spans between their edges, which makes near-empty fill
    // lines likely.
    TextConfig smallText;
    smallText.sizeMM = 1;
    const struct {
        LayerBody body;
        FillStyle fill;
    } cases[] = {
        {LayerBody::preset(PatternKind::roseCurve, 7), FillStyle::parallelLines()},
        {LayerBody::preset(PatternKind::roseCurve, 7), FillStyle::wobbleLines()},
        {LayerBody::preset(PatternKind::roseCurve, 7), FillStyle::crosshatch()},
        {LayerBody::preset(PatternKind::roseCurve, 4), FillStyle::parallelLines()},
        {LayerBody::preset(PatternKind::roseCurve, 1), FillStyle::spiral()},
        {LayerBody::preset(PatternKind::spirolateral, 0), FillStyle::parallelLines()},
        {LayerBody::preset(PatternKind::sparkle, 3), FillStyle::parallelLines()},
        {LayerBody::preset(PatternKind::sparkle, 3), FillStyle::crosshatch()},
        {LayerBody::preset(PatternKind::sparkle, 6), FillStyle::parallelLines()},
        {LayerBody(smallText), FillStyle::parallelLines({.spacing = 0.2})},
    };
    const DocumentProperties page;
    for (const auto& each : cases) {
        // Null for a text body, hence the separate name in the trace.
        const PatternBody* pattern = each.body.pattern();
        SCOPED_TRACE((pattern ? std::string(platform::caseName(pattern->kind)) : std::string("text")) + " " +
                     std::string(platform::caseName(each.fill.kind())));
        // The limit applies on paper, after scaling. At 0.05 a fill line must be 2 mm long before
        // scaling to land 0.1 mm long; at 20, 0.005 mm is enough. A limit applied before the scale
        // would therefore let dots through at one end and drop real strokes at the other.
        for (const double scale : {0.05, 1.0, 20.0}) {
            SCOPED_TRACE("at scale " + std::to_string(scale));
            // Only the decoration is measured, since short strokes in the figure's own outline are
            // not the fill's doing.
            const LayerAttributes layer{.body = each.body,
                                        .transform = {.scale = scale},
                                        .renderStyle = {.fill = each.fill},
                                        .renderPart = LayerRenderPart::decoration};
            const std::vector<test::Points> placed = subpathVertices(computeRenderedPath(layer, page.drawableRect()));
            EXPECT_EQ(std::ranges::count_if(
                          placed, [](const test::Points& stroke) { return polylineLength(stroke) < kFinestPenDot; }),
                      0);
        }
    }
}

// A fill takes a cellular field's cells as closed regions, so its outline draws each edge once, leaving the edges that
// a cell shares with cells drawn before it. A short edge between two later cells whose other edges are drawn already
// would be left as a stroke of its own, a dot on paper: the outline with a fill draws no stroke that short where the
// drawing alone draws none.
TEST(LayerGeometryTest, AnOutlineDrawnOnceForAFillDrawsNoDotThatTheDrawingAloneLacks) {
    constexpr double kOutlinePenDot = pointsFromMillimeters(0.1);
    const DocumentProperties page;
    // Keeps the strokes shorter than the pen's dot as the layer finally draws them, scale
    // included.
    const auto shortStrokes = [&](const LayerAttributes& layer) {
        std::vector<test::Points> strokes = subpathVertices(computeVisiblePath(layer, page.drawableRect(), {}));
        std::erase_if(strokes, [](const test::Points& stroke) { return polylineLength(stroke) >= kOutlinePenDot; });
        return strokes;
    };
    for (const double scale : {1.0, 20.0}) {
        LayerAttributes layer{.body = LayerBody::preset(PatternKind::cellularField, 4), .transform = {.scale = scale}};
        // Taken before a fill is set, so it holds the short strokes that the field draws by
        // itself. Those are allowed again below; any other is a dot caused by drawing shared edges
        // once.
        const std::vector<test::Points> alone = shortStrokes(layer);
        for (const FillStyle& fill : {FillStyle::parallelLines(), FillStyle::concentric(), FillStyle::stipple()}) {
            SCOPED_TRACE(std::string(platform::caseName(fill.kind())) + " at scale " + std::to_string(scale));
            layer.renderStyle.fill = fill;
            layer.renderPart = LayerRenderPart::outline;
            // The outline need not draw the same strokes in the same order, so each short one is
            // looked up among all the short strokes of the plain drawing, within 1e-6.
            for (const test::Points& stroke : shortStrokes(layer))
                EXPECT_TRUE(std::ranges::any_of(alone, [&](const test::Points& own) {
                    return testing::Matches(test::polylineNear(own, 1e-6))(stroke);
                })) << polylineLength(stroke) / kPointsPerMM << " mm";
        }
    }
}

TEST(LayerGeometryTest, TheOutlineStandsInUntilTheFirstStyledResult) {
    const Path outline = rectanglePath({0, 0, 10, 20});
    for (const LayerRenderPart part : platform::allCases<LayerRenderPart>()) {
        SCOPED_TRACE(platform::caseName(part));
        const Layer layer({.body = FixedPattern(outline).body(),
                           .renderStyle = kHatchedGrid,
                           .renderPart = part,
                           .bakedShape = {2, 0}});
        EXPECT_TRUE(layer.renderedPath(kGeometryArea)->isEmpty());
        EXPECT_EQ(layer.subpathCount(kGeometryArea), 0u);
        test::settle();
        // The bare outline stands in for what draws the outline, nothing for the fill alone.
        const bool drawsOutline = part == LayerRenderPart::full || part == LayerRenderPart::outline;
        const Path standIn = drawsOutline ? rectanglePath({-5, -10, 20, 40}) : Path{};
        EXPECT_EQ(*layer.renderedPath(kGeometryArea), standIn);
        test::settle();
        // Two copies of the outline, the hatching or both.
        EXPECT_GE(layer.renderedPath(kGeometryArea)->subpathCount(), 2u);
        EXPECT_NE(*layer.renderedPath(kGeometryArea), standIn);
        // The count is that of the pattern's own strokes, so it stays at one although the styled
        // path has at least two.
        EXPECT_EQ(layer.subpathCount(kGeometryArea), 1u);
    }
}

TEST(LayerGeometryTest, AnEditRecomputesOnlyTheStagesThatDependOnIt) {
    const FixedPattern pattern(rectanglePath({0, 0, 60, 60}));
    test::EditableLayer layer({.body = pattern.body(), .transform = {.scale = 2}, .pathRange = {0, 0.5}});
    settledPath(layer, kGeometryArea);
    // The handle is kept, not a copy of the path, so the next check can ask whether the layer
    // still gives out the same result.
    const SharedPath before = layer.visiblePath(kGeometryArea, kPageCenter);

    // Colour and dash change how the line looks, not where it runs. The width is left at its
    // default on purpose, since a new width sets the pattern off again.
    layer.setStroke({.color = "#FF0000FF", .dash = {1, 1}});
    EXPECT_EQ(layer.visiblePath(kGeometryArea, kPageCenter), before);

    // Transform, path range and masks work on a styled path that is already there, so the new
    // result must be ready at once with no background work.
    const std::function<void()> immediateEdits[] = {[&] { layer.setTransform({.scale = 3}); },
                                                    [&] {
                                                        layer.setPathRange({0, 0.25});
                                                    },
                                                    [&] {
                                                        layer.setNegativeMasks({{.sizeMM = {100, 500}}});
                                                    }};
    // The edits add up: the range is changed on the layer at scale 3, and the mask cuts what both
    // leave. Each result is therefore compared with the one just before it, not with the first.
    for (const auto& edit : immediateEdits) {
        const Path previous = *layer.visiblePath(kGeometryArea, kPageCenter);
        edit();
        EXPECT_NE(*layer.visiblePath(kGeometryArea, kPageCenter), previous);
        EXPECT_FALSE(layer.isWorking());
    }

    layer.setRenderStyle({.repeats = RepeatStyle::grid()});
    settledPath(layer, kGeometryArea);
    // The new repeats were drawn from the engine path already at hand; the pattern has still run
    // only once.
    EXPECT_EQ(*pattern.runs, 1);
    // The stroke's width enters the engine's work, even for a pattern that is not fitted, so this
    // edit costs a second run.
    layer.setStroke({.width = 1});
    settledPath(layer, kGeometryArea);
    EXPECT_EQ(*pattern.runs, 2);
}

// The style is switched from grid to radial to none and back to grid. Only the first grid is
// waited for, so what follows shows which results are kept and which work is dropped.
TEST(LayerGeometryTest, GoingPlainStopsTheStyleAndComingBackReusesIt) {
    const FixedPattern pattern(rectanglePath({0, 0, 10, 20}));
    test::EditableLayer layer({.body = pattern.body(), .renderStyle = {.repeats = RepeatStyle::grid()}});
    const Path grid = settledPath(layer, kGeometryArea);
    layer.setRenderStyle({.repeats = RepeatStyle::radial()});
    // Until the radial style is finished the last styled path stays in view, so the drawing does
    // not fall back to the bare figure during an edit.
    EXPECT_EQ(*layer.renderedPath(kGeometryArea), grid);

    layer.setRenderStyle({});
    EXPECT_EQ(*layer.renderedPath(kGeometryArea), pattern.path);
    // With no style left to apply, the radial work still under way has to end; otherwise the layer
    // would go on working for a result that nothing shows.
    EXPECT_FALSE(layer.isWorking());

    layer.setRenderStyle({.repeats = RepeatStyle::grid()});
    // Read without settling: the grid must come from the result kept earlier.
    EXPECT_EQ(*layer.renderedPath(kGeometryArea), grid);
    EXPECT_FALSE(layer.isWorking());
}

TEST(LayerGeometryTest, APageChangeThatIsUndoneAtOnceLeavesNoTraceInTheStyledPath) {
    test::EditableLayer layer({.body = fitted(rectanglePath({0, 0, 10, 20}))});
    settledPath(layer, kGeometryArea);
    layer.setRenderStyle({.repeats = RepeatStyle::grid()});
    // Asked for only to make the layer start on another area; the returned path does not matter.
    // Going back to the first area before settling must not let a result for the larger one,
    // fitted to 500 points, end up in the styled path.
    std::ignore = layer.renderedPath({0, 0, 500, 500});
    EXPECT_EQ(settledPath(layer, kGeometryArea), computeRenderedPath(layer.attributes(), kGeometryArea));
}

TEST(LayerGeometryTest, ThePathRangeIsMeasuredOnWhatTheMasksLeave) {
    // Centred on x = 50 and 60 points wide, the mask takes out 20 to 80 of the line and leaves 40
    // points in two pieces. The range keeps 10 to 30 of those 40: 10 to 20 in the first piece and
    // 80 to 90 in the second. Measured on the uncut line, it would be 25 to 75, all of it under
    // the mask.
    const LayerMask middle{.sizeMM = {millimetersFromPoints(60), 5}};
    const LayerAttributes layer{.negativeMasks = {middle}, .pathRange = {0.25, 0.75}};
    EXPECT_THAT(subpathVertices(cutToVisible(test::pathThrough({{{0, 50}, {100, 50}}}), layer, kPageCenter)),
                polylinesNear({{{10, 50}, {20, 50}}, {{80, 50}, {90, 50}}}));
}

TEST(LayerGeometryTest, AnImportedDrawingIsOnlyCentredAndTransformed) {
    // Stroke width, style, path range, baked shape and interleaving are all set, and none may show
    // in the result. Only the transform counts: doubled, the 40 mm wide drawing reaches from -40
    // to 40 mm around the page's centre, and the offset of 1 mm makes that -39 to 41.
    const Layer layer({.body = test::lineDrawing(),
                       .stroke = {.width = 10},
                       .transform = {2, 0, {1, 0}},
                       .renderStyle = kHatchedGrid,
                       .pathRange = {0, 0.5},
                       .bakedShape = {3, 45},
                       .interleaveSelection = {{2, 1}}});
    const auto expected =
        polylinesNear({{kPageCenter + Point{-39, -20} * kPointsPerMM, kPageCenter + Point{41, -20} * kPointsPerMM}});
    // Read without settling, because an imported drawing needs no background work.
    EXPECT_THAT(subpathVertices(*layer.visiblePath(kGeometryArea, kPageCenter)), expected);
    EXPECT_THAT(subpathVertices(computeRenderedPath(layer.attributes(), kGeometryArea)), expected);
    EXPECT_FALSE(layer.isWorking());
}

TEST(LayerGeometryTest, TheCalibrationFigureTakesNoRenderStyle) {
    // Neither the hatching nor the copies apply, and the decoration part is ignored too: taken
    // literally, it would leave out the figure itself.
    const Layer styled(
        {.body = LayerBody::calibration(), .renderStyle = kHatchedGrid, .renderPart = LayerRenderPart::decoration});
    EXPECT_EQ(settledPath(styled, kGeometryArea),
              computeRenderedPath({.body = LayerBody::calibration()}, kGeometryArea));
}

TEST(LayerGeometryTest, AStrokeWiderThanTheAreaDrawsNothing) {
    // Half of a 500 mm stroke on each side is far more than the area's 100 points, so no room is
    // left. The result must be an empty path, not a figure turned inside out by a negative size.
    const Layer layer({.body = LayerBody::calibration(), .stroke = {.width = 500}});
    EXPECT_TRUE(settledPath(layer, kGeometryArea).isEmpty());
}

// The transform of scale 2, 45 degrees and an offset appears in none of the expected bounds. The
// path range does count for a pattern: half the length of four lines is the first two, 10 by 1
// points, and one point of stroke on each side makes 12 by 3 from (-1, -1).
TEST(LayerGeometryTest, ContentBoundsComeBeforeTheTransform) {
    TextConfig wave;
    wave.text = "a";
    wave.textLayout = TextLayout::wave;
    wave.waveAmplitude = 2;
    const auto centred = [](double width, double height) {
        return Rect::centeredAt(kGeometryArea.center(), {width * kPointsPerMM, height * kPointsPerMM});
    };
    const std::pair<LayerBody, Rect> cases[] = {{LayerBody::calibration(), centred(60, 60)},
                                                {test::lineDrawing(), centred(40, 20)},
                                                {TextConfig{}, centred(100, 40)},
                                                {wave, centred(100, 12 + 48)},
                                                {FixedPattern(test::rungs(4)).body(), {-1, -1, 12, 3}}};
    for (const auto& [body, bounds] : cases) {
        const Layer layer({.body = body, .stroke = kTwoPoints, .transform = {2, 45, {5, 5}}, .pathRange = {0, 0.5}});
        settledPath(layer, kGeometryArea);
        EXPECT_THAT(layer.contentBounds(kGeometryArea), rectNear(bounds)) << platform::caseName(body.type());
    }
    // A layer without a figure has null bounds, so callers can tell it from one whose bounds are
    // merely small.
    EXPECT_TRUE(Layer({}).contentBounds(kGeometryArea).isNull());
}

TEST(LayerGeometryTest, EveryRepeatDrawsItsCopiesOfATextInEveryLayout) {
    struct Case {
        RepeatStyle repeats;
        // How many copies the repeat makes with its default settings, the original included;
        // changing those defaults changes these numbers.
        std::size_t copies;
    };
    const std::vector<Case> cases = {
        {RepeatStyle::radial(), 6}, {RepeatStyle::nested(), 5}, {RepeatStyle::grid(), 9}, {RepeatStyle::mirror(), 2}};
    const Rect page{0, 0, 595, 842};
    for (const TextLayout layout : platform::allCases<TextLayout>()) {
        // Taken afresh for each layout, because the inner loop leaves its last repeat in the
        // attributes and the single text must be counted without one.
        LayerAttributes attributes = test::textLayer();
        TextConfig text = *attributes.body.text();
        text.textLayout = layout;
        attributes.body = LayerBody(text);
        const std::size_t single = settledPath(test::EditableLayer(attributes), page).points().size();
        // With no points at all, every product below would be zero and every case would pass.
        ASSERT_GT(single, 0u);
        for (const Case& each : cases) {
            SCOPED_TRACE(std::string(platform::caseName(layout)) + " " +
                         std::string(platform::caseName(each.repeats.kind())));
            attributes.renderStyle.repeats = each.repeats;
            const test::EditableLayer layer(attributes);
            // Counting points finds copies that are lost or cut short in any layout without having
            // to know where each one is placed.
            EXPECT_EQ(settledPath(layer, page).points().size(), single * each.copies);
            EXPECT_EQ(layer.visiblePath(page, page.center())->points().size(), single * each.copies);
        }
    }
}

}  // namespace
}  // namespace penloom
