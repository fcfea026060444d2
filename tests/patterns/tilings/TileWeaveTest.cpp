/*
 * Checks what the tile weave engine draws against strokes worked out here from the seed. weave()
 * builds a config, test::draw turns it into a path, and test::subpathVertices turns the path into
 * point lists. referenceWeave() builds the same lists with its own copy of the generator's
 * recurrence, so geometry and the order of random draws must both agree. The later tests do
 * without that reference and look at chosen points, stroke counts, path digests or JSON.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/tilings/TileWeaveEngine.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/patterns/tilings/TileWeaveConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace penloom {
namespace {

using platform::JsonValue;
using platform::Point;
using std::numbers::pi;
using test::Points;

TileWeaveConfig weave(TileWeaveStyle style, std::int64_t columns, std::int64_t rows, std::int64_t lineCount,
                      std::int64_t seed = 7) {
    TileWeaveConfig config;
    config.style = style;
    config.columns = columns;
    config.rows = rows;
    config.lineCount = lineCount;
    config.seed = seed;
    return config;
}

/// The generator's recurrence, written out: each call is one step.
struct Steps {
    // Starts as the seed and then holds the last value returned. Unsigned arithmetic wraps modulo
    // 2^64, as the recurrence needs. Callers use the top bits: >> 62 gives 0 to 3, >> 63 gives 0
    // or 1.
    std::uint64_t state;
    std::uint64_t next() { return state = state * 0x5851F42D4C957F2D + 0x14057B7EF767814F; }
};

/// The strokes of every tile from the rules, for a grid centred in `rect`.
std::vector<Points> referenceWeave(const TileWeaveConfig& config, const platform::Rect& rect) {
    const auto L = static_cast<double>(config.lineCount);
    // Tiles are square, so the tighter direction sets the side and the other keeps equal margins.
    // Two columns by seven rows in 50 × 400 give min(25, 57.1) = 25, and the rows start at y = 200
    // - 87.5 = 112.5.
    const double s = std::min(rect.width / config.columns, rect.height / config.rows);
    const double x0 = rect.center().x - s * config.columns / 2;
    const double y0 = rect.center().y - s * config.rows / 2;
    // One generator runs through the whole grid, row by row. Changing the loop order, or the
    // number of draws a tile makes, would therefore shift the choices of the tiles after it.
    Steps steps{static_cast<std::uint64_t>(config.seed)};
    std::vector<Points> out;
    for (long r = 0; r < config.rows; ++r) {
        for (long c = 0; c < config.columns; ++c) {
            const double mnX = x0 + s * c, mnY = y0 + s * r, mxX = mnX + s, mxY = mnY + s;
            // The corners are ordered so that a quarter turn starting at k · 90° points into the
            // tile; arcs() depends on this. Corner 1 at (mxX, mnY) sweeps 90° to 180°, towards
            // smaller x and larger y.
            const Point corners[4] = {{mnX, mnY}, {mxX, mnY}, {mxX, mxY}, {mnX, mxY}};
            const auto t = [&](int i) { return s * i / (L + 1); };
            const auto arcs = [&](int k, auto rho) {
                for (int i = 1; i <= config.lineCount; ++i) {
                    Points arc;
                    for (int j = 0; j <= 24; ++j) {
                        const double a = k * pi / 2 + j * pi / 48;
                        arc.push_back(corners[k] + rho(i) * Point{std::cos(a), std::sin(a)});
                    }
                    out.push_back(arc);
                }
            };
            // Orientations 0 and 2 give one stroke per line; the diagonals 1 and 3 give a middle
            // stroke first, then a pair per line, 2L + 1 in all. In a tile at the origin with s =
            // 30 and L = 1, orientation 1 draws the diagonal, (0, 15) to (15, 30), then (15, 0) to
            // (30, 15).
            const auto bundle = [&](int o) {
                if (o == 1)
                    out.push_back({{mnX, mnY}, {mxX, mxY}});
                if (o == 3)
                    out.push_back({{mxX, mnY}, {mnX, mxY}});
                for (int i = 1; i <= config.lineCount; ++i) {
                    if (o == 0)
                        out.push_back({{mnX, mnY + t(i)}, {mxX, mnY + t(i)}});
                    if (o == 1) {
                        out.push_back({{mnX, mnY + t(i)}, {mxX - t(i), mxY}});
                        out.push_back({{mnX + t(i), mnY}, {mxX, mxY - t(i)}});
                    }
                    if (o == 2)
                        out.push_back({{mnX + t(i), mnY}, {mnX + t(i), mxY}});
                    if (o == 3) {
                        out.push_back({{mxX, mnY + t(i)}, {mnX + t(i), mxY}});
                        out.push_back({{mxX - t(i), mnY}, {mnX, mxY - t(i)}});
                    }
                }
            };
            switch (config.style) {
            case TileWeaveStyle::arcs:
                // Dividing by L, not L + 1 as t() does, makes the outermost radius the full side
                // s, so that arc ends on the neighbouring corners.
                arcs(int(steps.next() >> 62), [&](int i) { return s * i / L; });
                break;
            case TileWeaveStyle::lines:
                bundle(int(steps.next() >> 62));
                break;
            case TileWeaveStyle::waves: {
                const bool vertical = steps.next() >> 63;
                for (int i = 1; i <= config.lineCount; ++i) {
                    Points wave;
                    for (int j = 0; j <= 48; ++j) {
                        // Two sine periods run along the tile. The swing is 0.45 of the line
                        // spacing, which keeps neighbouring waves apart and the outermost ones
                        // inside the tile.
                        const double u = j / 48.0, w = 0.45 * s / (L + 1) * std::sin(4 * pi * u);
                        wave.push_back(vertical ? Point{mnX + t(i) + w, mnY + s * u}
                                                : Point{mnX + s * u, mnY + t(i) + w});
                    }
                    out.push_back(wave);
                }
                break;
            }
            case TileWeaveStyle::arcsAndLines:
                if (steps.next() >> 63) {
                    // Doubling the bit allows only orientations 0 and 2, so this style has no
                    // diagonals. This branch makes two draws per tile; the other makes three, in
                    // the order branch, corner, direction.
                    bundle(2 * int(steps.next() >> 63));
                } else {
                    const int k = int(steps.next() >> 62);
                    arcs(k, t);
                    const bool vertical = steps.next() >> 63;
                    const double R = s * L / (L + 1);
                    const Point q = corners[k];
                    const bool maxSideX = k == 1 || k == 2, maxSideY = k >= 2;
                    for (int i = 1; i <= config.lineCount; ++i) {
                        // e is the line's distance from the arcs' corner, and h is how far along
                        // the line the outermost arc, of radius R, is met. With s = 40, L = 3 and
                        // corner 0, the line at offset 10 has R = 30 and h = √800 ≈ 28.3, so it
                        // spans only 28.3 to 40, beyond the arcs.
                        const double e = (vertical ? maxSideX : maxSideY) ? s - t(i) : t(i);
                        // For the line farthest from the corner e equals R up to rounding, so the
                        // difference can fall just below zero; the clamp keeps the root from being
                        // NaN.
                        const double h = std::sqrt(std::max(0.0, R * R - e * e));
                        if (vertical)
                            out.push_back(maxSideY ? Points{{mnX + t(i), q.y - h}, {mnX + t(i), mnY}}
                                                   : Points{{mnX + t(i), q.y + h}, {mnX + t(i), mxY}});
                        else
                            out.push_back(maxSideX ? Points{{q.x - h, mnY + t(i)}, {mnX, mnY + t(i)}}
                                                   : Points{{q.x + h, mnY + t(i)}, {mxX, mnY + t(i)}});
                    }
                }
                break;
            case TileWeaveStyle::loops: {
                // One bit picks a pair of opposite corners, 0 and 2 or 1 and 3, so d + 2 stays
                // within the four corners.
                const int d = int(steps.next() >> 63);
                arcs(d, t);
                arcs(d + 2, t);
                break;
            }
            }
        }
    }
    return out;
}

TEST(TileWeaveTest, EveryStyleDrawsItsTilesAsTheRulesSay) {
    using enum TileWeaveStyle;
    const struct {
        TileWeaveConfig config;
        platform::Rect rect;
    } cases[] = {
        {weave(arcs, 4, 5, 3), {0, 0, 200, 300}},          {weave(lines, 5, 4, 4, -3), {10, 0, 250, 200}},
        {weave(waves, 3, 3, 2, 99), {0, 0, 90, 90}},       {weave(arcsAndLines, 6, 6, 5, 12), {0, 0, 300, 300}},
        {weave(loops, 2, 7, 6, 1 << 20), {0, 0, 50, 400}}, {weave(arcsAndLines, 4, 4, 1, 5), {0, 0, 80, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config.toJson().dump());
        EXPECT_THAT(test::subpathVertices(test::draw(c.config, c.rect)),
                    test::polylinesNear(referenceWeave(c.config, c.rect), 1e-9));
    }
}

// With one line the arc's radius is 30 · 1 / 1 = 30 and the wave's offset is 30 · 1 / 2 = 15. The
// checks hold whichever corner or direction a seed picks.
TEST(TileWeaveTest, OneLineDrawsCornerToCornerArcsAndMiddleWaves) {
    const platform::Rect square{0, 0, 30, 30};
    for (const std::int64_t seed : {1, 2, 3, 4}) {
        const auto arc = test::subpathVertices(test::draw(weave(TileWeaveStyle::arcs, 1, 1, 1, seed), square));
        ASSERT_EQ(arc.size(), 1u);
        // Radius s about a corner: both ends are the two neighbouring corners.
        const auto onCorner = [](double v) { return std::abs(v) < 1e-9 || std::abs(v - 30) < 1e-9; };
        for (const Point end : {arc[0].front(), arc[0].back()})
            EXPECT_TRUE(onCorner(end.x) && onCorner(end.y)) << end.x << ", " << end.y;
        // The distance rules out ends on the same or on adjacent corners, which the coordinate
        // check alone would let through.
        EXPECT_NEAR(platform::distance(arc[0].front(), arc[0].back()), 30 * std::sqrt(2.0), 1e-9);
        const auto wave = test::subpathVertices(test::draw(weave(TileWeaveStyle::waves, 1, 1, 1, seed), square));
        ASSERT_EQ(wave.size(), 1u);
        EXPECT_EQ(wave[0].size(), 49u);
        // Point 24 is at u = 24 / 48 = 0.5, where the sine is zero, so horizontal and vertical
        // waves both pass through the centre.
        EXPECT_THAT(wave[0][24], test::pointNear({15, 15}, 1e-9));
    }
}

TEST(TileWeaveTest, TheGridIsCentredAndTileChoicesDoNotDependOnTheLineCount) {
    // A 3 × 1 grid in a square: tiles of a third of the width, centred vertically.
    const auto strokes = test::subpathVertices(test::draw(weave(TileWeaveStyle::lines, 3, 1, 1), {0, 0, 90, 90}));
    for (const Points& stroke : strokes)
        for (const Point p : stroke)
            EXPECT_TRUE(p.y >= 30 - 1e-9 && p.y <= 60 + 1e-9);
    // A line bundle of orientation 0 is horizontal; which tiles are horizontal does not change with L.
    const auto horizontalTiles = [](std::int64_t lineCount) {
        std::vector<double> starts;
        for (const Points& stroke : test::subpathVertices(test::draw(weave(TileWeaveStyle::lines, 6, 6, lineCount, 4))))
            if (std::abs(stroke.front().y - stroke.back().y) < 1e-9)
                starts.push_back(std::round(stroke.front().x));
        // The horizontal strokes of one tile follow each other and start at the same x, so
        // collapsing runs takes the line count out of the list. Rounding beforehand keeps
        // floating-point noise from splitting a run.
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        return starts;
    };
    EXPECT_EQ(horizontalTiles(2), horizontalTiles(9));
}

TEST(TileWeaveTest, CountsAreCappedAndDegenerateOrCancelledDrawsNothing) {
    for (const auto& config : {weave(TileWeaveStyle::arcs, 0, 4, 3), weave(TileWeaveStyle::arcs, 4, -1, 3),
                               weave(TileWeaveStyle::arcs, 4, 4, 0)})
        EXPECT_TRUE(test::draw(config).isEmpty());
    EXPECT_TRUE(test::draw(weave(TileWeaveStyle::arcs, 4, 4, 3), {0, 0, 0, 50}).isEmpty());
    EXPECT_TRUE(weave(TileWeaveStyle::waves, 4, 4, 3)
                    .makeEngine()
                    ->generatePath({0, 0, 9, 9}, test::cancelledToken())
                    .isEmpty());
    // Stored as they stand; the engine holds the grid to 200 × 200 tiles and 200,000 strokes.
    const TileWeaveConfig huge = weave(TileWeaveStyle::lines, 1'000'000, 3, 1'000'000'000);
    EXPECT_EQ(test::engineOf<TileWeaveEngine>(huge).columns, 1'000'000);
    const platform::Path capped = test::draw(huge);
    EXPECT_LE(capped.subpathCount(), std::size_t(2 * TileWeaveEngine::kMaxStrokes + 600));
    // The columns are held to 200, and 200,000 strokes shared among 200 · 3 = 600 tiles leave 333
    // lines each, so both configs must give the same drawing.
    EXPECT_EQ(test::pathDigest(capped), test::pathDigest(test::draw(weave(TileWeaveStyle::lines, 200, 3, 333))));
}

TEST(TileWeaveTest, ACancelIsHeardWithinOneTileOfManyStrokes) {
    // One tile of 200,000 waves and 32 × 32 tiles of 195: the drawings at the caps. Cancelled while it draws, the
    // engine stops with part of it, long before the whole (which takes seconds here).
    for (const auto& [columns, lineCount] : {std::pair{1, 1'000'000}, {32, 1'000'000}}) {
        const auto engine = weave(TileWeaveStyle::waves, columns, columns, lineCount).makeEngine();
        const std::size_t whole = test::draw(*engine, {0, 0, 500, 500}).subpathCount();
        platform::CancellationToken token;
        // The thread cancels its own copy of the token, so the test relies on copies sharing one
        // cancelled state.
        std::thread canceller([token]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            token.cancel();
        });
        const platform::Path part = engine->generatePath({0, 0, 500, 500}, token);
        // Joined before the check, since destroying a thread that is still joinable ends the
        // program.
        canceller.join();
        EXPECT_LT(part.subpathCount(), whole / 2) << columns;
    }
}

TEST(TileWeaveTest, SameSeedSameDrawing) {
    const auto digest = [](std::int64_t seed) {
        return test::pathDigest(test::draw(weave(TileWeaveStyle::arcsAndLines, 8, 8, 4, seed)));
    };
    EXPECT_EQ(digest(-2), digest(-2));
    // Converted to unsigned, -2 becomes 2^64 - 2, so a seed and its negative start from different
    // states.
    EXPECT_NE(digest(-2), digest(2));
}

TEST(TileWeaveTest, CodingWritesFiveKeysAndIgnoresAStoredMode) {
    const TileWeaveConfig config = weave(TileWeaveStyle::loops, 9, 12, 4, -31);
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"style": "loops", "columns": 9, "rows": 12, "lineCount": 4,
        "seed": -31})"));
    EXPECT_EQ(test::reloaded(config), config);
    for (const char* key : {"style", "columns", "rows", "lineCount", "seed"}) {
        JsonValue json = config.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<TileWeaveConfig>(json)) << key;
    }
    EXPECT_EQ(test::decoded<TileWeaveConfig>(test::jsonWith(config, {{"parameterMode", JsonValue("formula")}})),
              config);
}

TEST(TileWeaveTest, RandomisingKeepsTheStyleAndAdoptingTakesIt) {
    TileWeaveConfig config = weave(TileWeaveStyle::waves, 30, 30, 30, 3);
    // The two scripts reach the ends of the ranges: 4 to 16 columns and rows, 3 to 10 lines, seeds
    // 0 to 999,999. The starting 30s lie outside these ranges, so a field left undrawn would show.
    auto low = test::ScriptedRandomSource::at({0, 0, 0, 0});
    config.randomize(low);
    EXPECT_EQ(config, weave(TileWeaveStyle::waves, 4, 4, 3, 0));
    auto high = test::ScriptedRandomSource::at({1, 1, 1, 1});
    config.randomize(high);
    EXPECT_EQ(config, weave(TileWeaveStyle::waves, 16, 16, 10, 999'999));
    // The variant's 5s differ from the config's own numbers, so a field copied along with the
    // style would show.
    config.adoptVariant(weave(TileWeaveStyle::lines, 5, 5, 5, 5));
    EXPECT_EQ(config, weave(TileWeaveStyle::lines, 16, 16, 10, 999'999));
    EXPECT_EQ(config.schema().editor, PatternEditor::dedicatedSection);
}

}  // namespace
}  // namespace penloom
