/*
 * Checks the sona pattern at two levels: the lattice tracer and weaver directly, and whole
 * drawings made through a configuration. The lattice tests arrange mirrors first and then ask for
 * curves, since the mirrors decide where a walk turns. The drawing tests build an expected path
 * from the same lattice calls, or from a second configuration, and compare digests, vertices or
 * verb counts. The remaining tests cover the JSON form, row visibility and scripted random draws.
 */
#include "Penloom/engines/PathFitting.h"
#include "Penloom/engines/curves/SonaEngine.h"
#include "Penloom/engines/curves/SonaLattice.h"
#include "Penloom/engines/curves/SonaWeave.h"
#include "Penloom/patterns/curves/SonaConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <map>
#include <set>

namespace penloom {
namespace {

using platform::JsonValue;
using platform::Point;
using test::Points;

// Dots, rounding and the seed search are switched off here, so a drawing in the crossings style
// has one subpath per traced curve. Tests that need one of these features set it on the returned
// value.
SonaConfig sona(SonaStyle style, std::int64_t columns, std::int64_t rows, std::int64_t complexity = 0,
                SonaSymmetry symmetry = SonaSymmetry::full, std::int64_t seed = 3) {
    SonaConfig config;
    config.style = style;
    config.columns = columns;
    config.rows = rows;
    config.complexity = complexity;
    config.symmetry = symmetry;
    config.singleLine = false;
    config.dotSize = 0;
    config.roundness = 0;
    config.seed = seed;
    return config;
}

/// Every diagonal unit step between sites of the lattice, as an undirected pair.
std::set<std::pair<std::pair<long, long>, std::pair<long, long>>> allSegments(long w, long h) {
    std::set<std::pair<std::pair<long, long>, std::pair<long, long>>> result;
    // Each segment is found once, from its left end, so x stops at w - 1. Sites are the points
    // whose coordinates have an odd sum. For 2 × 2 dots (w = h = 4) every column of steps yields 4
    // segments, 16 in all, or one diagonal per unit square.
    for (long x = 0; x < w; ++x)
        for (long y = 0; y <= h; ++y)
            if ((x + y) % 2 == 1)
                for (const long dy : {-1L, 1L})
                    if (y + dy >= 0 && y + dy <= h)
                        result.insert(std::minmax(std::pair{x, y}, std::pair{x + 1, y + dy}));
    return result;
}

TEST(SonaTest, CurvesAreClosedDiagonalWalksThatCoverEverySegmentOnce) {
    for (const auto& [columns, rows, complexity, symmetry] :
         {std::tuple{2, 2, 0, SonaSymmetry::full}, std::tuple{5, 4, 6, SonaSymmetry::mirror},
          std::tuple{3, 3, 12, SonaSymmetry::free}, std::tuple{7, 6, 30, SonaSymmetry::free}}) {
        SCOPED_TRACE(testing::Message() << columns << "×" << rows << " complexity " << complexity);
        SonaLattice lattice(columns, rows);
        lattice.arrangeMirrors(11, complexity, symmetry);
        // A multiset keeps repeats, which a set would hide. Equal sizes together with equal sets
        // below prove that no segment is missed and none is walked twice.
        std::multiset<std::pair<std::pair<long, long>, std::pair<long, long>>> walked;
        for (const auto& curve : lattice.curves()) {
            // A traced curve repeats its first site at the end. Code that counts or sums sites
            // therefore has to leave out the last one.
            EXPECT_EQ(curve.front(), curve.back());
            for (std::size_t i = 1; i < curve.size(); ++i) {
                EXPECT_EQ(std::abs(curve[i].x - curve[i - 1].x), 1);
                EXPECT_EQ(std::abs(curve[i].y - curve[i - 1].y), 1);
                // std::minmax orders the two ends, so the direction of the walk does not matter.
                // It returns references to the temporaries, so the pair must be copied into the
                // set within this same expression; kept in an auto variable, the references would
                // dangle.
                walked.insert(std::minmax(std::pair<long, long>{curve[i - 1].x, curve[i - 1].y},
                                          std::pair<long, long>{curve[i].x, curve[i].y}));
            }
        }
        const auto expected = allSegments(lattice.width(), lattice.height());
        EXPECT_EQ(walked.size(), expected.size());
        EXPECT_EQ(std::set(walked.begin(), walked.end()), expected);
        EXPECT_EQ(lattice.curveCount(), lattice.curves().size());
    }
}

TEST(SonaTest, CountsOfKnownFiguresIncludeLoopsThatMirrorsEnclose) {
    SonaLattice plain(1, 0);  // behaves as 2 × 2
    EXPECT_EQ(plain.width(), 4);
    EXPECT_EQ(plain.height(), 4);
    // On the plain 4 × 4 lattice one curve runs (1,0), (4,3), (3,4), (0,1) and back, and the other
    // (3,0), (0,3), (1,4), (4,1) and back. Each takes 8 steps, which together use up the 16
    // segments.
    EXPECT_EQ(plain.curveCount(), 2u);
    // All twelve interior sites of 3 × 3 are mirrors: each dot is circled by its own curve, the centre one too,
    // although its curve never reaches the frame.
    SonaLattice walled(3, 3);
    walled.arrangeMirrors(0, 12, SonaSymmetry::free);
    const auto curves = walled.curves();
    ASSERT_EQ(curves.size(), 9u);
    std::set<std::pair<long, long>> circled;
    for (const auto& curve : curves) {
        // The fifth entry is the repeated starting site.
        EXPECT_EQ(curve.size(), 5u);  // four steps round one dot
        // The mean of the four sites round a dot is the dot itself. Sites (0,1), (1,0), (2,1) and
        // (1,2) sum to (4,4), so dividing by 4 gives (1,1) with no remainder. Collecting the
        // centres in a set also exposes two curves round the same dot, because the set would then
        // hold fewer than nine.
        long sx = 0, sy = 0;
        for (std::size_t i = 0; i + 1 < curve.size(); ++i)
            sx += curve[i].x, sy += curve[i].y;
        circled.insert({sx / 4, sy / 4});
    }
    EXPECT_EQ(circled, (std::set<std::pair<long, long>>{
                           {1, 1}, {3, 1}, {5, 1}, {1, 3}, {3, 3}, {5, 3}, {1, 5}, {3, 5}, {5, 5}}));
}

TEST(SonaTest, SymmetryRepeatsEveryDrawnMirror) {
    // The free arrangement is left out because it promises no repeats. For the full one, checking
    // each axis separately is enough: a mirror that has both its reflections for every site also
    // has the one turned by 180°.
    for (const SonaSymmetry symmetry : {SonaSymmetry::full, SonaSymmetry::mirror}) {
        SonaLattice lattice(6, 5);
        lattice.arrangeMirrors(99, 5, symmetry);
        for (long x = 0; x <= lattice.width(); ++x)
            for (long y = 0; y <= lattice.height(); ++y)
                if (lattice.isMirror({x, y})) {
                    EXPECT_TRUE(lattice.isMirror({lattice.width() - x, y}));
                    if (symmetry == SonaSymmetry::full) {
                        EXPECT_TRUE(lattice.isMirror({x, lattice.height() - y}));
                    }
                }
    }
}

TEST(SonaTest, SingleLineTakesTheFirstNearbySeedWithTheFewestCurves) {
    // Repeats the lattice set-up that the drawing below uses (6 × 4, complexity 4, free), so its
    // count is comparable with the number of subpaths in the path.
    const auto count = [](std::uint64_t seed) {
        SonaLattice lattice(6, 4);
        lattice.arrangeMirrors(seed, 4, SonaSymmetry::free);
        return lattice.curveCount();
    };
    // Records whether the search moved away from the starting seed at least once. Without it the
    // test would pass even if singleLine did nothing and all eight starting seeds were already the
    // best.
    bool improved = false;
    for (const std::int64_t seed : {0, 1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(seed);
        std::uint64_t chosen = static_cast<std::uint64_t>(seed);
        std::size_t best = count(chosen);
        // Looks at up to 160 seeds after the configured one and stops as soon as a single curve is
        // found. The strict comparison keeps the earliest seed on a tie: counts 3, 2, 2 choose the
        // second seed, not the third.
        for (std::uint64_t k = 1; k <= 160 && best >= 2; ++k)
            if (const std::size_t c = count(static_cast<std::uint64_t>(seed) + k); c < best) {
                best = c;
                chosen = static_cast<std::uint64_t>(seed) + k;
            }
        improved = improved || best < count(static_cast<std::uint64_t>(seed));
        SonaConfig config = sona(SonaStyle::crossings, 6, 4, 4, SonaSymmetry::free, seed);
        // Copied before singleLine is set, so the expected drawing uses the chosen seed directly
        // and runs no search of its own.
        SonaConfig expected = config;
        expected.seed = static_cast<std::int64_t>(chosen);
        config.singleLine = true;
        const platform::Path path = test::draw(config);
        EXPECT_EQ(test::pathDigest(path), test::pathDigest(test::draw(expected)));
        EXPECT_EQ(path.subpathCount(), best);
    }
    EXPECT_TRUE(improved);
}

TEST(SonaTest, RoundnessSetsTheCornerCuttingPasses) {
    SonaLattice lattice(4, 3);
    const auto curves = lattice.curves();
    std::size_t sharp = 0;
    // The repeated closing site is not a corner, hence the - 1. The curves cover each of the 8 × 6
    // unit diagonals once, so the sum for 4 × 3 is 48.
    for (const auto& curve : curves)
        sharp += curve.size() - 1;
    // Roundness 0 to 1 maps to 0 to 6 passes. Values outside that range are held to its ends, and
    // NaN counts as no rounding.
    for (const auto& [roundness, passes] : {std::pair{0.0, 0}, std::pair{0.5, 3}, std::pair{1.0, 6}, std::pair{7.0, 6},
                                            std::pair{-1.0, 0}, std::pair{test::kNaN, 0}}) {
        SonaConfig config = sona(SonaStyle::crossings, 4, 3);
        config.roundness = roundness;
        const platform::Path path = test::draw(config);
        EXPECT_EQ(path.subpathCount(), curves.size());
        // A closed subpath of n points has a move and n - 1 lines, so adding the subpath count
        // gives the number of points. Each pass replaces a corner with two points and so doubles
        // the total: 48 corners become 384 after 3 passes.
        EXPECT_EQ(test::verbCount(path, platform::PathVerb::line) + path.subpathCount(), sharp << passes) << roundness;
    }
}

TEST(SonaTest, CrossingsDrawTheTracedCurvesFittedAndDotsSitOnTheGrid) {
    SonaConfig config = sona(SonaStyle::crossings, 3, 2, 2, SonaSymmetry::mirror, 8);
    config.dotSize = 2;  // radius 0.55 lattice units
    SonaLattice lattice(3, 2);
    lattice.arrangeMirrors(8, 2, SonaSymmetry::mirror);
    platform::Path expected;
    for (const auto& curve : lattice.curves()) {
        // The ring omits the repeated last site because addLines is asked to close it; with the
        // site left in, the expected subpath would have one vertex too many.
        Points ring;
        for (std::size_t i = 0; i + 1 < curve.size(); ++i)
            ring.push_back({double(curve[i].x), double(curve[i].y)});
        expected.addLines(ring, true);
    }
    // Dot (i, j) has its centre at (2i + 1, 2j + 1) in lattice units, and the ellipse takes a box
    // of side 2 × 0.55 = 1.1. Curves and dots go into one path before fitting, so both get the
    // same scale and offset.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            expected.addEllipse({2.0 * i + 1 - 0.55, 2.0 * j + 1 - 0.55, 1.1, 1.1});
    const platform::Rect area{0, 0, 300, 200};
    EXPECT_THAT(test::subpathVertices(test::draw(config, area)),
                test::polylinesNear(test::subpathVertices(fitPath(expected, area)), 1e-9));
}

TEST(SonaTest, WeavingInterruptsOneStrandAtEachCrossingAndNeverAtAReflection) {
    SonaLattice lattice(4, 4);
    lattice.arrangeMirrors(5, 3, SonaSymmetry::full);
    const auto curves = lattice.curves();
    const auto strands = weaveSonaCurves(curves, lattice, 0.32);
    // Every strand end lies 0.32 of a step from an under-pass, which is a site passed twice and not a reflection.
    std::map<std::pair<long, long>, int> visits;
    // Leaving out the closing site keeps a curve's start from being counted twice, which would
    // make it look like a crossing.
    for (const auto& curve : curves)
        for (std::size_t i = 0; i + 1 < curve.size(); ++i)
            ++visits[{curve[i].x, curve[i].y}];
    std::map<std::pair<long, long>, int> gapsAt;
    for (const auto& strand : strands) {
        if (strand.front() == strand.back())
            continue;  // a closed loop without crossings
        for (const Point end : {strand.front(), strand.back()}) {
            // An end is off its site by 0.32 on each axis. That is less than one half, so rounding
            // recovers the site; with a gap of 0.5 or more this lookup would no longer work.
            const long x = std::lround(end.x), y = std::lround(end.y);
            const double offset = std::hypot(end.x - x, end.y - y);
            EXPECT_NEAR(offset, 0.32 * std::sqrt(2.0), 1e-9);
            // The extra parentheses are needed because the preprocessor would take the comma
            // inside the braces as a separator of macro arguments. An end at a position that no
            // curve visits reads as 0 and fails here.
            EXPECT_GE((visits[{x, y}]), 2);
            EXPECT_FALSE(lattice.reflects({x, y}));
            ++gapsAt[{x, y}];
        }
    }
    // Guards the loop below, which would pass without checking anything if no strand had been
    // interrupted.
    ASSERT_FALSE(gapsAt.empty());
    for (const auto& [site, ends] : gapsAt)
        EXPECT_EQ(ends, 2) << site.first << ", " << site.second;  // one strand interrupted: two ends
    // A ribbon band is 0.32 wide and has twice its strand's points.
    const auto bands = sonaRibbons(strands);
    ASSERT_EQ(bands.size(), strands.size());
    EXPECT_EQ(bands[0].size(), 2 * strands[0].size());
    // The first and last points of a band lie on opposite sides of the same strand end, so their
    // distance is the width of the band.
    EXPECT_NEAR(platform::distance(bands[0].front(), bands[0].back()), 0.32, 1e-9);
    // A strand of one point has no direction to widen across, and it yields no band.
    EXPECT_TRUE(sonaRibbons({{{1, 1}}}).empty());
}

TEST(SonaTest, GridsAreCappedAndDegenerateOrCancelledDrawsNothing) {
    const SonaConfig huge = sona(SonaStyle::loops, 1'000'000, 1'000'000'000, 1'000'000'000);
    // The engine still holds the requested number of columns, so the cap takes effect when the
    // path is generated. The digests below show that oversized rows and columns draw the same
    // figure as kMaxDots.
    EXPECT_EQ(test::engineOf<SonaEngine>(huge).columns, 1'000'000);
    EXPECT_EQ(test::pathDigest(test::draw(huge)),
              test::pathDigest(
                  test::draw(sona(SonaStyle::loops, SonaEngine::kMaxDots, SonaEngine::kMaxDots, 1'000'000'000))));
    EXPECT_TRUE(test::draw(sona(SonaStyle::ribbon, 3, 3), {0, 0, 0, 10}).isEmpty());
    EXPECT_TRUE(
        sona(SonaStyle::flowing, 3, 3).makeEngine()->generatePath({0, 0, 9, 9}, test::cancelledToken()).isEmpty());
    // The search for a single line starts here at the largest signed seed, so the next candidate
    // lies outside the signed range. The seeds have to be stepped as unsigned numbers, as the
    // search test above does.
    SonaConfig wrapping = sona(SonaStyle::crossings, 4, 4, 5, SonaSymmetry::free, INT64_MAX);
    wrapping.singleLine = true;
    EXPECT_FALSE(test::draw(wrapping).isEmpty());
}

TEST(SonaTest, CodingRoundsTwoDecimalsAndRequiresEveryKey) {
    SonaConfig config = sona(SonaStyle::ribbon, 6, 7, 4, SonaSymmetry::mirror, -5);
    config.dotSize = 0.125;
    config.roundness = 0.5;
    config.singleLine = true;
    // 0.125 is exact in binary and so a true tie at two decimals; it is written as 0.13. Only the
    // document is rounded, as the check after this one shows.
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"parameterMode": "design", "style": "ribbon", "columns": 6,
        "rows": 7, "complexity": 4, "symmetry": "mirror", "singleLine": true, "dotSize": 0.13, "roundness": 0.5,
        "seed": -5})"));
    EXPECT_EQ(config.dotSize, 0.125);
    // The round trip needs a value that two decimals can hold, since 0.125 would come back as 0.13
    // and compare unequal.
    config.dotSize = 0.25;
    EXPECT_EQ(test::reloaded(config), config);
    for (const char* key : {"parameterMode", "style", "columns", "rows", "complexity", "symmetry", "singleLine",
                            "dotSize", "roundness", "seed"}) {
        JsonValue json = config.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<SonaConfig>(json)) << key;
    }
}

TEST(SonaTest, RowsShowWithComplexityAndRoundnessWithTheSmoothStyles) {
    SonaConfig config = sona(SonaStyle::crossings, 4, 4);
    const ParameterSchema schema = config.schema();
    ASSERT_EQ(schema.designDescriptors.size(), 9u);
    EXPECT_EQ(schema.formulaDescriptors.size(), 9u);
    // Visibility is evaluated against config at the time of the call, so one schema serves both
    // checks while the style and complexity change in between.
    const auto shown = [&] {
        std::vector<std::string> ids;
        for (const auto& row : schema.designDescriptors)
            if (row.isVisible(config))
                ids.push_back(row.id);
        return ids;
    };
    // With complexity 0 there are no mirrors to arrange, so the symmetry, singleLine and seed rows
    // are hidden. That leaves six of the nine.
    EXPECT_EQ(shown(), (std::vector<std::string>{"style", "columns", "rows", "complexity", "dotSize", "roundness"}));
    config.complexity = 1;
    config.style = SonaStyle::loops;
    EXPECT_EQ(shown(), (std::vector<std::string>{"style", "columns", "rows", "complexity", "symmetry", "singleLine",
                                                 "dotSize", "seed"}));
    SonaConfig formula = config;
    formula.parameterMode = ParameterMode::formula;
    EXPECT_EQ(test::pathDigest(test::draw(formula)), test::pathDigest(test::draw(config)));
}

TEST(SonaTest, RandomisingDrawsTheDotSizeOnlyOnTails) {
    SonaConfig config = sona(SonaStyle::ribbon, 9, 9, 9, SonaSymmetry::free);
    config.singleLine = true;
    // Coin words: a share of 0 has bit 17 clear (true: no dots), 1 has it set (a dot size is drawn).
    auto noDots = test::ScriptedRandomSource::at({0, 0, 0, 0, 0, 0});
    config.randomize(noDots);
    EXPECT_EQ(std::tuple(config.columns, config.rows, config.complexity, config.dotSize, config.roundness, config.seed),
              std::tuple(3, 3, 0, 0.0, 0.0, 0));
    auto dots = test::ScriptedRandomSource::at({1, 1, 1, 1, 1, 1, 1});
    config.randomize(dots);
    EXPECT_EQ(std::tuple(config.columns, config.rows, config.complexity, config.dotSize, config.roundness, config.seed),
              std::tuple(12, 12, 12, 0.7, 1.0, 999'999));
    EXPECT_EQ(std::tuple(config.style, config.symmetry, config.singleLine),
              std::tuple(SonaStyle::ribbon, SonaSymmetry::free, true));
    // Adopting a variant takes over the style and symmetry but not the size, so columns stays at
    // 12 although the argument has 2.
    config.adoptVariant(sona(SonaStyle::flowing, 2, 2, 0, SonaSymmetry::mirror));
    EXPECT_EQ(std::tuple(config.style, config.symmetry, config.columns),
              std::tuple(SonaStyle::flowing, SonaSymmetry::mirror, 12));
}

}  // namespace
}  // namespace penloom
