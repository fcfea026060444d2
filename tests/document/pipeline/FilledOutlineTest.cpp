#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/document/pipeline/StyleStage.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/tilings/JigsawConfig.h"
#include "tests/support/DrawnInk.h"

#include <gtest/gtest.h>

#include <set>

namespace penloom {
namespace {

using Segment = test::DrawnInk::Segment;

constexpr platform::Rect kFilledArea{0, 0, 200, 150};

template <typename Config>
LayerBody presetWith(PatternKind kind, auto tweak) {
    auto config =
        std::make_shared<Config>(*dynamic_cast<const Config*>(LayerBody::preset(kind).pattern()->config.get()));
    tweak(*config);
    return LayerBody(kind, config);
}

/// What `layer` draws besides its fill, segment by segment.
std::map<Segment, int> outlineOf(LayerAttributes layer) {
    const test::DrawnInk drawn = test::DrawnInk::of(computeRenderedPath(layer, kFilledArea));
    layer.renderPart = LayerRenderPart::decoration;
    const test::DrawnInk fill = test::DrawnInk::of(computeRenderedPath(layer, kFilledArea));
    std::map<Segment, int> outline = drawn.segments;
    for (const auto& [segment, count] : fill.segments)
        if (const auto found = outline.find(segment); found != outline.end() && (found->second -= count) <= 0)
            outline.erase(found);
    return outline;
}

/// The closed regions that the layer's engine draws for its fill, repeated and placed as the layer places them.
std::map<Segment, int> regionsOf(const LayerAttributes& layer) {
    const EngineKey key = EngineKey::of(layer, kFilledArea);
    const LayerStyling repeated{.renderStyle = {.repeats = layer.renderStyle.repeats}};
    const platform::CancellationToken& never = platform::CancellationToken::never();
    platform::Path regions = computeStyledPath(computeEnginePath(key, never), key, repeated, never);
    regions.transform(layer.transform.matrix(kFilledArea));
    return test::DrawnInk::of(regions).segments;
}

std::set<Segment> segmentsIn(const std::map<Segment, int>& counts) {
    std::set<Segment> segments;
    for (const auto& each : counts)
        segments.insert(each.first);
    return segments;
}

// A fill fills each puzzle piece or cell as a closed region of its own, so that the regions draw every edge between
// two of them twice; the outline draws each of those edges once, also where copies of a repeat meet. A kind whose
// own drawing repeats its edges keeps them as it draws them.
TEST(FilledOutlineTest, ClosedRegionsOfAFillAreOutlinedOnceEach) {
    const struct {
        const char* name;
        LayerBody body;
        bool once;
    } bodies[] = {
        {"jigsaw",
         presetWith<JigsawConfig>(PatternKind::jigsaw,
                                  [](auto& c) {
                                      c.columns = 4;
                                      c.rows = 3;
                                  }),
         true},
        {"voronoi cells",
         presetWith<CellularFieldConfig>(PatternKind::cellularField,
                                         [](auto& c) {
                                             c.type = CellularFieldType::voronoi;
                                             c.density = 14;
                                         }),
         true},
        {"delaunay triangles",
         presetWith<CellularFieldConfig>(PatternKind::cellularField,
                                         [](auto& c) {
                                             c.type = CellularFieldType::delaunay;
                                             c.density = 14;
                                         }),
         true},
        {"tessellation", LayerBody::preset(PatternKind::tessellation), false},
    };
    const RepeatStyle repeats[] = {RepeatStyle::none(), RepeatStyle::grid({.columns = 2, .rows = 2})};
    for (const auto& [name, body, once] : bodies) {
        for (const RepeatStyle& repeat : repeats) {
            // Fills that keep within their regions, so that the figure is fitted as its regions are.
            for (const FillKind kind : {FillKind::parallelLines, FillKind::concentric, FillKind::stipple}) {
                SCOPED_TRACE(std::string(name) + " " + std::string(platform::caseName(repeat.kind())) + " " +
                             std::string(platform::caseName(kind)));
                const LayerAttributes layer{.body = body,
                                            .renderStyle = {.fill = FillStyle::defaultStyle(kind), .repeats = repeat}};
                const std::map<Segment, int> outline = outlineOf(layer);
                const std::map<Segment, int> regions = regionsOf(layer);
                ASSERT_FALSE(outline.empty());
                if (!once) {
                    EXPECT_EQ(outline, regions);
                    continue;
                }
                EXPECT_EQ(segmentsIn(outline), segmentsIn(regions));
                EXPECT_EQ(std::ranges::count_if(outline, [](const auto& each) { return each.second > 1; }), 0)
                    << "segments outlined more than once";
            }
        }
    }
}

}  // namespace
}  // namespace penloom
