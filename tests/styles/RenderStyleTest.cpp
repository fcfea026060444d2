/*
 * Checks the two sides of a render style: its JSON form and the strokes it draws. A style has a
 * line, a fill and repeats. When applied, the repeats multiply the outline first, the fill is
 * computed from the repeated outline, and the fill's strokes follow the styled line in the result.
 * The drawing tests also pass two flags to apply(): the first asks for the fill alone, the second
 * concerns the whole path. Later tests cover cancellation, degenerate input, recorded digests and
 * nested copies drawn in ranges.
 */
#include "Penloom/styles/RenderStyle.h"

#include "Penloom/styles/StyleNames.h"
#include "tests/styles/StyleFixtures.h"
#include "tests/support/DrawnInk.h"
#include "tests/support/PathHelpers.h"

#include <set>

namespace penloom {
namespace {

using platform::allCases;
using platform::decodeJson;
using platform::JsonValue;
using platform::Path;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every kind with its default parameters, each on its own.
std::vector<RenderStyle> singleStyles() {
    // Each style sets one part and leaves the other two at plain or none, so a failure points to a
    // single kind.
    std::vector<RenderStyle> styles;
    for (const LineKind kind : allCases<LineKind>())
        styles.push_back({.line = LineStyle::defaultStyle(kind)});
    for (const FillKind kind : allCases<FillKind>())
        styles.push_back({.fill = FillStyle::defaultStyle(kind)});
    for (const RepeatKind kind : allCases<RepeatKind>())
        styles.push_back({.repeats = RepeatStyle::defaultStyle(kind)});
    return styles;
}

// Checks both directions: the style writes this text, and the text reads back as an equal style.
// The expected text is parsed and dumped again first, so line breaks and spacing in the raw
// strings do not count.
template <typename Style>
void expectCodedAs(const Style& style, std::string_view text) {
    SCOPED_TRACE(text);
    EXPECT_EQ(style.toJson().dump(), JsonValue::parse(text).dump());
    EXPECT_TRUE(decodeJson<Style>(text) == style);
}

template <typename Enum>
void expectDistinctDisplayNames() {
    std::set<std::string> names;
    for (const Enum value : allCases<Enum>()) {
        EXPECT_THAT(displayName(value), testing::Not(HasSubstr("Inspector.")));
        names.insert(displayName(value));
    }
    // The set drops duplicates, so its size equals the number of cases only if no two values share
    // a name.
    EXPECT_EQ(names.size(), allCases<Enum>().size());
}

TEST(RenderStyleTest, EveryFieldIsStoredUnderItsNameAndUnclamped) {
    expectCodedAs(RenderStyle{}, R"({"line": {"plain": {}}, "fill": {"none": {}}, "repeats": {"none": {}}})");
    // Most records here use a different number for each field, so two fields swapped in writing or
    // reading would show. Nine passes must come back as nine, not cut to some drawing limit.
    expectCodedAs(LineStyle::wobble({WobbleStyle::triangle, 1.5, 2.5, 9}),
                  R"({"wobble": {"parameters": {"style": "triangle", "amount": 1.5, "frequency": 2.5, "passes": 9}}})");
    expectCodedAs(LineStyle::dotted({1.5, 2.5}), R"({"dotted": {"parameters": {"spacing": 1.5, "dotSize": 2.5}}})");
    expectCodedAs(LineStyle::tick({1.5, 2.5, TickSide::right}),
                  R"({"tick": {"parameters": {"spacing": 1.5, "length": 2.5, "side": "right"}}})");
    expectCodedAs(FillStyle::spiral({1.5, 2.5, 3.5, 4.5, WobbleStyle::random, 5.5}),
                  R"({"spiral": {"parameters": {"spacing": 1.5, "angle": 2.5, "boundaryInset": 3.5,
                      "wobbleAmount": 4.5, "wobbleStyle": "random", "wobbleFrequency": 5.5}}})");
    expectCodedAs(FillStyle::crosshatch({1.5, 2.5, 3.5, 4.5, 5.5}),
                  R"({"crosshatch": {"parameters": {"angle": 1.5, "secondAngle": 2.5, "spacing": 3.5,
                      "jitter": 4.5, "boundaryInset": 5.5}}})");
    expectCodedAs(FillStyle::stipple({0, 1.5, StippleDistribution::halton, 2.5}),
                  R"({"stipple": {"parameters": {"density": 0, "dotSize": 1.5, "distribution": "halton",
                      "boundaryInset": 2.5}}})");
    expectCodedAs(RepeatStyle::nested({7, 1.5, 2.5, CopyIndexRange{2, 3}, 3.5, 4.5}),
                  R"({"nested": {"parameters": {"count": 7, "scale": 1.5, "rotation": 2.5,
                      "indexRangeLower": 2, "indexRangeUpper": 3, "originX": 3.5, "originY": 4.5}}})");
    // An origin of zero is left out of the text, and so is a missing index range. -0.0 compares
    // equal to 0.0, so it is left out too, and the style read back, with a plain zero, still
    // counts as equal.
    expectCodedAs(RepeatStyle::nested({.originX = -0.0}),
                  R"({"nested": {"parameters": {"count": 5, "scale": 0.85, "rotation": 0.0}}})");
    expectCodedAs(
        RepeatStyle::radial({7, 1.5, 2.5, false}),
        R"({"radial": {"parameters": {"count": 7, "radius": 1.5, "startAngle": 2.5, "faceOutward": false}}})");
    expectCodedAs(RepeatStyle::grid({50, 7, 1.5, 2.5, 3.5}),
                  R"({"grid": {"parameters": {"columns": 50, "rows": 7, "spacingX": 1.5, "spacingY": 2.5,
                      "brickOffset": 3.5}}})");
    expectCodedAs(RepeatStyle::mirror({MirrorAxis::both}), R"({"mirror": {"parameters": {"axis": "both"}}})");
}

TEST(RenderStyleTest, KindsThatShareARecordStayDistinct) {
    for (const FillKind kind : allCases<FillKind>()) {
        const auto read = decodeJson<FillStyle>(FillStyle::defaultStyle(kind).toJson().dump());
        EXPECT_EQ(read.kind(), kind);
        // Fills of different kinds can hold the same type of record with the same values, so
        // comparing the parameters alone is not enough. Only the concentric fill may equal the
        // concentric default.
        EXPECT_EQ(read == FillStyle::concentric(), kind == FillKind::concentric);
    }
    FillStyle edited = FillStyle::spiral();
    // parameters<T>() points into the style itself, so writing through it changes the style.
    // Asking for a type that the kind does not hold gives null, as the last check shows.
    edited.parameters<FillParameters>()->wobbleAmount = 3;
    EXPECT_TRUE(edited == FillStyle::spiral({.wobbleAmount = 3}));
    EXPECT_FALSE(edited == FillStyle::spiral());
    EXPECT_EQ(edited.parameters<StippleParameters>(), nullptr);
}

TEST(RenderStyleTest, UnknownMembersAreIgnored) {
    // Only keys that name a kind count toward the one key expected. "note" is passed over here,
    // while "plain" together with "dotted" is refused in the malformed cases. The value under
    // "plain" is not looked at closely either.
    EXPECT_TRUE(decodeJson<LineStyle>(R"({"plain": {"parameters": 1}, "note": true})") == LineStyle::plain());
}

TEST(RenderStyleTest, AnIndexRangeNeedsBothBoundsInOrder) {
    // The fixed start ends in a comma, so the members passed in must hold at least one entry to
    // give valid JSON.
    const auto rangeOf = [](const std::string& members) {
        return decodeJson<NestedOutlinesParameters>(R"({"count": 5, "scale": 1, "rotation": 0, )" + members + "}")
            .indexRange;
    };
    // Both bounds belong to the range, so 3 to 3 is one copy. A reversed or half-given range is
    // not an error; it reads as no range, which draws all copies.
    EXPECT_EQ(rangeOf(R"("indexRangeLower": 3, "indexRangeUpper": 3)"), (CopyIndexRange{3, 3}));
    EXPECT_EQ(rangeOf(R"("indexRangeLower": 3, "indexRangeUpper": 2)"), std::nullopt);
    EXPECT_EQ(rangeOf(R"("indexRangeLower": 3)"), std::nullopt);
    EXPECT_EQ(rangeOf(R"("indexRangeUpper": 3)"), std::nullopt);
}

TEST(RenderStyleTest, MalformedStylesAreErrorsThatNameThePlace) {
    // Each first string is put in as the value of "line" between a valid fill and valid repeats,
    // so the line alone can cause the error. The messages give the path from the top of the style,
    // down to "line.wobble.parameters".
    const std::pair<std::string, const char*> cases[] = {
        {"{}", "Invalid number of keys found, expected one."},
        {R"({"plain": {}, "dotted": {}})", "Invalid number of keys found, expected one."},
        {R"({"zigzag": {}})", R"("line" has the keys [zigzag])"},
        {R"("plain")", R"("line" must be an object)"},
        {R"({"plain": true})", R"("line.plain" must be an object)"},
        {R"({"wobble": {}})", R"("line.wobble.parameters" is missing)"},
        {R"({"wobble": {"parameters": {"style": "sine", "amount": 1, "frequency": 1}}})", "passes\" is missing"},
        {R"({"tick": {"parameters": {"spacing": 1, "length": 1, "side": "up"}}})", R"(unknown case "up")"},
    };
    for (const auto& [line, message] : cases) {
        const std::string text = R"({"fill": {"none": {}}, "repeats": {"none": {}}, "line": )" + line + "}";
        EXPECT_THAT([&] { (void)decodeJson<RenderStyle>(text); },
                    ThrowsMessage<platform::JsonError>(HasSubstr(message)));
    }
    // All three parts are required: a style without "repeats" is refused, not filled in with none.
    EXPECT_THROW((void)decodeJson<RenderStyle>(R"({"line": {"plain": {}}, "fill": {"none": {}}})"),
                 platform::JsonError);
}

TEST(RenderStyleTest, AbsurdRepeatsAreRefusedByTheirField) {
    // These fields are refused on reading, not clamped. 1e308 is still a finite double, so it
    // parses as a number, and a check for infinity alone would let it through; multiplying it by
    // 10 would already overflow. The first case checks the wording with its limits, the others
    // only that the right field is named.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"grid": {"parameters": {"columns": -1, "rows": 3, "spacingX": 1, "spacingY": 1, "brickOffset": 0}}})",
         R"("repeats.grid.parameters.columns" must be from 0 to 1000)"},
        {R"({"grid": {"parameters": {"columns": 3, "rows": 100000, "spacingX": 1, "spacingY": 1, "brickOffset": 0}}})",
         "repeats.grid.parameters.rows"},
        {R"({"grid": {"parameters": {"columns": 3, "rows": 3, "spacingX": 1e308, "spacingY": 1, "brickOffset": 0}}})",
         "repeats.grid.parameters.spacingX"},
        {R"({"radial": {"parameters": {"count": -6, "radius": 1, "startAngle": 0, "faceOutward": true}}})",
         "repeats.radial.parameters.count"},
        {R"({"radial": {"parameters": {"count": 6, "radius": -1e308, "startAngle": 0, "faceOutward": true}}})",
         "repeats.radial.parameters.radius"},
        {R"({"nested": {"parameters": {"count": 5, "scale": 1e308, "rotation": 0}}})",
         "repeats.nested.parameters.scale"},
        {R"({"nested": {"parameters": {"count": 5, "scale": 1, "rotation": 1e308}}})",
         "repeats.nested.parameters.rotation"},
    };
    for (const auto& [repeats, message] : cases) {
        SCOPED_TRACE(repeats);
        const std::string text =
            R"({"fill": {"none": {}}, "line": {"plain": {}}, "repeats": )" + std::string(repeats) + "}";
        EXPECT_THAT([&] { (void)decodeJson<RenderStyle>(text); },
                    ThrowsMessage<platform::JsonError>(HasSubstr(message)));
    }
}

TEST(RenderStyleTest, EveryKindAndOptionHasItsOwnDisplayName) {
    expectDistinctDisplayNames<LineKind>();
    expectDistinctDisplayNames<FillKind>();
    expectDistinctDisplayNames<RepeatKind>();
    expectDistinctDisplayNames<WobbleStyle>();
    expectDistinctDisplayNames<StippleDistribution>();
    expectDistinctDisplayNames<TickSide>();
    expectDistinctDisplayNames<MirrorAxis>();
}

TEST(RenderStyleTest, TheRepeatedOutlineComesBeforeItsFill) {
    const RenderStyle style{LineStyle::dotted(), FillStyle::parallelLines(), RepeatStyle::grid()};
    const Path shape = test::rectangles({{0, 0, 40, 30}});
    const Path repeated = style.repeats.apply(shape);
    const Path fill = style.fill.fillPath(repeated, false);
    // The default grid makes 9 copies, so the fill of the repeated outline has nine times the
    // strokes of the fill of one shape.
    ASSERT_EQ(fill.subpathCount(), 9 * style.fill.fillPath(shape, false).subpathCount());
    Path expected = style.line.apply(repeated);
    // The line style is applied to the outline only. The fill lines are added afterwards as they
    // are, so they are not dotted.
    expected.addPath(fill);

    EXPECT_EQ(style.apply(shape, false, false), expected);
    EXPECT_EQ(style.apply(shape, true, false), fill);
    // With the first flag set, a style without a fill draws nothing, even though it has a line and
    // repeats.
    EXPECT_EQ((RenderStyle{.line = style.line, .repeats = style.repeats}.apply(shape, true, false)), Path());
}

TEST(RenderStyleTest, FillsLeaveOpenStrokesAlone) {
    const Path open = test::pathThrough({{{0, 0}, {100, 0}, {100, 100}}});
    // Line and repeats are at their plain defaults, so the result equals the input only if the
    // fill adds no stroke to the open path.
    for (const FillKind kind : allCases<FillKind>())
        EXPECT_EQ(RenderStyle{.fill = FillStyle::defaultStyle(kind)}.apply(open, false, false), open)
            << platform::caseName(kind);
}

TEST(RenderStyleTest, WholePathReachesTheLineAndStippleFillsOnly) {
    const Path page = test::samplePage();
    for (const FillKind kind : allCases<FillKind>()) {
        const RenderStyle style{.fill = FillStyle::defaultStyle(kind)};
        // The comparison works both ways: these three fills must give the same result with and
        // without the flag, and every other fill must give a different one.
        const bool ignoresIt = kind == FillKind::none || kind == FillKind::concentric || kind == FillKind::spiral;
        EXPECT_EQ(style.apply(page, true, true) == style.apply(page, true, false), ignoresIt)
            << platform::caseName(kind);
    }
}

TEST(RenderStyleTest, CancellationReachesEveryPart) {
    const Path page = test::samplePage();
    for (const RenderStyle& style : singleStyles()) {
        if (style.repeats.kind() == RepeatKind::mirror)
            continue;  // Too quick to poll.
        // A cancelled run returns the path it was given, not a half-finished drawing, so a caller
        // gets either everything or the unchanged input.
        EXPECT_EQ(style.apply(page, false, false, test::cancelledToken()), page) << style.toJson().dump();
        EXPECT_EQ(style.apply(page, false, true, test::cancelledToken()), page) << style.toJson().dump();
    }
}

TEST(RenderStyleTest, DegeneratePathsGiveFiniteStrokes) {
    // In order: nothing, a single point, a line without length, a line that runs back over itself,
    // and a closed outline with NaN and infinity among its points. The first four can lead to a
    // division by a zero length or area.
    const Path paths[] = {
        {},
        test::pathThrough({{{5, 5}}}),
        test::pathThrough({{{5, 5}, {5, 5}, {5, 5}}}),
        test::pathThrough({{{0, 0}, {50, 0}, {0, 0}}}),
        test::pathThrough({{{0, 0}, {50, 0}, {test::kNaN, 9}, {50, test::kInfinity}, {0, 50}, {0, 0}}}),
    };
    for (const RenderStyle& style : singleStyles()) {
        SCOPED_TRACE(style.toJson().dump());
        for (const Path& path : paths) {
            // Plain lines and repeats hand on what they are given.
            const bool decorationOnly = !test::isFinite(path) && style.line.kind() == LineKind::plain;
            EXPECT_TRUE(test::isFinite(style.apply(path, decorationOnly, false)));
            EXPECT_TRUE(test::isFinite(style.apply(path, decorationOnly, true)));
        }
    }
}

TEST(RenderStyleTest, TheSamplePageKeepsItsLook) {
    // The digests pin the exact strokes, so a change in geometry, and in the random sequence
    // behind wobble, jitter or stipple, shows up here. Matching a fixed number also requires the
    // randomness to repeat from run to run. After an intended change of look, the numbers have to
    // be recorded again.
    const std::pair<RenderStyle, std::uint64_t> cases[] = {
        {{.line = LineStyle::wobble()}, 2329352410624720766u},
        {{.line = LineStyle::dotted(), .fill = FillStyle::concentric()}, 8417116757847735249u},
        {{.line = LineStyle::tick(), .fill = FillStyle::spiral()}, 12481183535335931891u},
        {{.fill = FillStyle::wobbleLines(), .repeats = RepeatStyle::mirror()}, 9890570710849289019u},
        {{.fill = FillStyle::crosshatch(), .repeats = RepeatStyle::nested()}, 15828286376483940112u},
        {{.fill = FillStyle::stipple({.distribution = StippleDistribution::halton}), .repeats = RepeatStyle::radial()},
         8497623620287417893u},
        {{.fill = FillStyle::stipple()}, 7998388168604250803u},
        {{.fill = FillStyle::crosshatch({.jitter = 0.5})}, 9846755065601765607u},
    };
    for (const auto& [style, digest] : cases)
        EXPECT_EQ(test::pathDigest(style.apply(test::samplePage(), false, false)), digest) << style.toJson().dump();
}

// Nested outlines that draw a range of their copies draw the strokes that those copies have among all of them: the
// wobble runs on from the copies before, the fill is the whole nest's. So ranges that part the copies part the ink of
// the whole nest, stroke for stroke.
TEST(RenderStyleTest, NestedCopiesDrawnInRangesShareTheStrokesOfTheWholeNest) {
    const Path shape = test::rectangles({{0, 0, 80, 60}, {20, 20, 12, 12}});
    const NestedOutlinesParameters nest{.count = 4, .scale = 0.7, .rotation = 12, .originX = 0.3, .originY = -0.2};
    // Changes nothing but the range, on a copy of the nest, so every drawing has the same count,
    // scale, rotation and origin.
    const auto drawing = [&](std::optional<CopyIndexRange> range) {
        NestedOutlinesParameters drawn = nest;
        drawn.indexRange = range;
        const RenderStyle style{.line = LineStyle::wobble(),
                                .fill = FillStyle::parallelLines({.spacing = test::asMillimeters(4)}),
                                .repeats = RepeatStyle::nested(drawn)};
        return test::DrawnInk::of(style.apply(shape, false, false));
    };
    const test::DrawnInk whole = drawing(std::nullopt);
    // Bounds start at 0 and are inclusive. The first row parts the four copies into 2 and 2, the
    // second into 1 and 3; together each row covers every copy once.
    const CopyIndexRange parts[][2] = {{{0, 1}, {2, 3}}, {{0, 0}, {1, 3}}};
    for (const auto& [first, second] : parts) {
        SCOPED_TRACE(first.upper);
        test::DrawnInk together = drawing(first);
        together.add(drawing(second));
        EXPECT_EQ(together.segments, whole.segments);
        // The lengths are summed in a different order, so rounding can differ in the last digits.
        // The tolerance grows with the length, while the segments above must match exactly.
        EXPECT_NEAR(together.length, whole.length, 1e-9 * whole.length);
    }
    // Drawn on their own, the later copies would wobble from the start of the wobble.
    RenderStyle alone{.line = LineStyle::wobble(), .repeats = RepeatStyle::nested({.count = 4, .scale = 0.7})};
    // Despite its name, this draws all four copies, without a range and without a fill, and serves
    // as the reference for the strokes below.
    const Path innerAlone = alone.apply(shape, false, false);
    alone.repeats = RepeatStyle::nested({.count = 4, .scale = 0.7, .indexRange = CopyIndexRange{1, 3}});
    const test::DrawnInk later = test::DrawnInk::of(alone.apply(shape, false, false));
    // Copies 1 to 3 may not have a stroke that the full nest lacks. If the wobble started over at
    // copy 1, its segments would differ from those of the same copy in the full nest and be left
    // over here.
    EXPECT_TRUE(test::segmentsBeyond(later, test::DrawnInk::of(innerAlone)).empty());
}

}  // namespace
}  // namespace penloom
