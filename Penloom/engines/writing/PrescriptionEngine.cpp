/*
 * Lays out scribbled words as polylines, line by line, until the text, the page or the word limit
 * runs out. The sentence lengths are hashed from the seed apart from the generator; everything
 * else comes from one generator stream, so the order and number of draws decide the picture. A
 * word's glyphs are first gathered as control points relative to the word and the baseline, which
 * gives its width for wrapping; then they are smoothed, slanted and placed on the page. Marks over
 * glyphs follow their word, and punctuation follows the sentence's last word.
 */
#include "Penloom/engines/writing/PrescriptionEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/writing/PrescriptionGlyphs.h"
#include "Penloom/geometry/Units.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using std::numbers::pi;

constexpr int kWordsPerCancellationCheck = 64;
constexpr int kSamplesPerSegment = 16;
// Divided by the line width where they are used, these give 1.3, 2.7 and 4.1 waves across a line.
constexpr std::array<double, 3> kWanderFrequencies{2.6 * pi, 5.4 * pi, 8.2 * pi};

/// The SplitMix64 finaliser of sentence `k`'s word count.
std::uint64_t sentenceMix(std::uint64_t k, std::uint64_t seed) {
    // Arithmetic wraps modulo 2^64 by design. Multiplication binds before ^, so the seed is mixed
    // into the product, not into the factor.
    std::uint64_t x = ((0x12345678 + k) * 0x9E3779B97F4A7C15 ^ seed) + 0x9E3779B97F4A7C15;
    std::uint64_t z = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

// The height at which glyphs join, in x-heights above the baseline, before cursiveness lowers it.
double joinBase(PrescriptionJoinStyle style) {
    switch (style) {
    case PrescriptionJoinStyle::garland: return 0.1;
    case PrescriptionJoinStyle::arcade: return 0.46;
    case PrescriptionJoinStyle::angular: return 0.1;
    case PrescriptionJoinStyle::thread: return 0.16;
    }
    return 0.1;
}

}  // namespace

// Uses no generator, so calling it does not shift the drawing's random stream.
std::vector<std::vector<int>> PrescriptionEngine::makeText() const {
    const int sentenceCount = std::clamp(sentences, 1, kMaxSentences);
    const int paragraphCount = std::clamp(paragraphs, 1, kMaxParagraphs);
    const int hi = std::clamp(wordsPerSentenceMax, 1, kMaxWordsPerSentence);
    // Swapped limits collapse to the maximum: min 12 and max 8 give lo = hi = 8. With min 4 and
    // max 9 the span is 6, so the remainder 0 to 5 yields 4 to 9 words.
    const int lo = std::clamp(std::min(wordsPerSentenceMin, wordsPerSentenceMax), 1, kMaxWordsPerSentence);
    const auto span = static_cast<std::uint64_t>(std::max(hi - lo, 0) + 1);
    std::vector<std::vector<int>> text;
    std::uint64_t k = 0;
    for (int p = 0; p < paragraphCount; ++p) {
        // The first paragraphs take the remainder: 7 sentences in 3 paragraphs become 3, 2 and 2.
        // With more paragraphs than sentences the surplus ones are skipped, so the result holds no
        // empty paragraph.
        const int count = sentenceCount / paragraphCount + (p < sentenceCount % paragraphCount ? 1 : 0);
        if (count == 0)
            continue;
        std::vector<int>& paragraph = text.emplace_back();
        // k counts on across paragraphs, so a sentence keeps its length when the paragraph count
        // changes.
        for (int s = 0; s < count; ++s, ++k)
            paragraph.push_back(lo + static_cast<int>(sentenceMix(k, static_cast<std::uint64_t>(seed)) % span));
    }
    return text;
}

PrescriptionEngine::Wander PrescriptionEngine::makeWander(SeededGenerator& generator) {
    Wander wander;
    for (auto& [amplitude, phase] : wander) {
        // Separate statements fix the order of the draws, amplitude before phase; C++ leaves the
        // evaluation order of operands within most expressions open.
        const double u1 = generator.nextDoubleInClosed(0, 1);
        const double u2 = generator.nextDoubleInClosed(0, 1);
        amplitude = 0.4 + 0.6 * u1;
        phase = 2 * pi * u2;
    }
    return wander;
}

platform::Path PrescriptionEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    platform::Path path;
    if (!(rect.width > 0) || !(rect.height > 0) || !(xHeightMM > 0) || cancellation.isCancelled())
        return path;
    SeededGenerator generator = SeededGenerator::scrambled(static_cast<std::uint64_t>(seed));
    const auto draw = [&](double lower, double upper) { return generator.nextDoubleInClosed(lower, upper); };

    const double xh = pointsFromMillimeters(std::max(xHeightMM, 0.5));
    const double margin = 1.4 * xh;
    const double lineStep = xh * std::max(lineSpacing, 1.6);
    const double shear = std::tan(slantDegrees * pi / 180);
    // An alignment of 0 or less gives the full 0.45 x-heights, 0.5 gives half of that, and 1 or
    // more a level baseline.
    const double wanderHeight = baselineAlign > 0 ? xh * 0.45 * (1 - std::min(baselineAlign, 1.0)) : xh * 0.45;
    const double c = std::clamp(cursiveness, 0.0, 1.0);
    const PrescriptionGlyphs glyphs{.cursiveness = cursiveness, .messiness = messiness, .loopiness = loopiness};
    const double ascender = xh * ascenderRatio;
    const double descender = xh * descenderRatio;

    const double left = rect.minX() + margin;
    const double right = rect.maxX() - margin;
    const double bottom = rect.maxY() - margin;
    // Needs more than 4 x-heights between the margins; the negated form also stops on NaN.
    if (!(4 * xh < right - left))
        return path;

    const auto text = makeText();
    Wander wander = makeWander(generator);
    const double lineWidth = std::max(right - left, 1.0);
    const auto wanderAt = [&](double x) {
        // Only the offset is skipped here. The wander is still drawn for new lines and paragraphs,
        // so alignment does not disturb the later draws.
        if (wanderHeight == 0)
            return 0.0;
        double sum = 0;
        for (std::size_t i = 0; i < wander.size(); ++i)
            sum += wander[i].first * std::sin(x * kWanderFrequencies[i] / lineWidth + wander[i].second);
        return wanderHeight * sum;
    };

    // Full cursiveness lowers the join by 0.05 x-heights, for example from 0.46 to 0.41 for
    // arcade.
    const double joinY = xh * std::max(joinBase(joinStyle) - 0.05 * c, 0.02);
    double baseline = rect.minY() + margin + xh;
    double x = left;
    int words = 0;
    std::vector<Point> control;

    for (std::size_t p = 0; p < text.size(); ++p) {
        if (p > 0) {
            baseline += 1.6 * lineStep;
            wander = makeWander(generator);
            x = left;
            if (baseline > bottom)
                return finiteOrEmpty(std::move(path));
        }
        for (const int wordCount : text[p]) {
            double wordEnd = x;
            for (int w = 0; w < wordCount; ++w) {
                double start = x;
                // Cancellation drops everything drawn so far, whereas reaching the word limit or
                // the bottom margin keeps it.
                if (++words % kWordsPerCancellationCheck == 0 && cancellation.isCancelled())
                    return {};
                if (words > kMaxWords)
                    return finiteOrEmpty(std::move(path));
                // The top two bits give 0 to 3, hence one to four glyphs.
                const int glyphCount = static_cast<int>(generator.next() >> 62) + 1;
                control.assign(1, {0, joinY});
                double gx = 0;
                std::vector<double> marks;
                for (int i = 0; i < glyphCount; ++i) {
                    int kind;
                    // The first glyph takes this extra draw and the others do not, because &&
                    // stops at i == 0.
                    if (i == 0 && draw(0, 1) < swashChance)
                        kind = PrescriptionGlyphs::kSwash;
                    else
                        kind = glyphs.pick(generator);
                    const PrescriptionGlyphs::Glyph glyph =
                        glyphs.points(kind, xh, joinY, ascender, descender, generator);
                    // Points added between two glyphs shape the join: a small dip, an arch, or a
                    // corner. The angular point is entered twice so that the curve turns sharply
                    // there.
                    if (i > 0) {
                        switch (joinStyle) {
                        case PrescriptionJoinStyle::garland: control.push_back({gx, joinY - 0.12 * xh}); break;
                        case PrescriptionJoinStyle::arcade:
                            control.push_back({gx - 0.04 * xh, joinY + 0.18 * xh});
                            control.push_back({gx + 0.04 * xh, joinY + 0.5 * xh});
                            break;
                        case PrescriptionJoinStyle::angular:
                            control.push_back({gx, joinY - 0.7 * xh});
                            control.push_back({gx, joinY - 0.7 * xh});
                            break;
                        case PrescriptionJoinStyle::thread: break;
                        }
                    }
                    const double s1 = draw(-1, 1);
                    const double s2 = draw(-1, 1);
                    // Leans each glyph by up to 7° times the messiness. Averaging two draws
                    // favours small angles, and shearing by height leaves points on the baseline
                    // in place.
                    const double k = std::tan(7 * messiness * (s1 + s2) / 2 * pi / 180);
                    for (const Point point : glyph.points)
                        control.push_back({point.x + gx + point.y * k, point.y});
                    if (PrescriptionGlyphs::carriesMark(kind))
                        marks.push_back(gx + 0.5 * glyph.width);
                    gx += glyph.width;
                }
                // The whole word moves to the next line, with a fresh wander. This has to come
                // before any of its points are placed, since start and baseline both change.
                if (start + gx > right) {
                    wander = makeWander(generator);
                    baseline += lineStep;
                    if (baseline > bottom)
                        return finiteOrEmpty(std::move(path));
                    start = left;
                }
                bool first = true;
                for (const Point point : PrescriptionGlyphs::catmullRomPolyline(control, kSamplesPerSegment)) {
                    const double px = start + point.x;
                    // The page's y grows downwards, so glyph heights rise above the baseline by subtraction.
                    const Point placed{px + shear * point.y, baseline - (point.y + wanderAt(px))};
                    // Each word starts a subpath of its own, so no line crosses the gaps.
                    first ? path.moveTo(placed) : path.lineTo(placed);
                    first = false;
                }
                const double markChance = 0.18 + 0.25 * messiness;
                for (const double mark : marks) {
                    if (!(draw(0, 1) < markChance))
                        continue;
                    // Two marks in five are bars, 0.34 to 0.62 x-heights long; the rest are short
                    // flicks.
                    if (draw(0, 1) >= 0.6) {
                        const double s1 = draw(0, 1);
                        const double s2 = draw(0, 1);
                        const double a = draw(-1, 1);
                        const double b = draw(-1, 1);
                        const double hb = xh * (0.78 + 0.22 * s1);
                        const double length = xh * (0.34 + 0.28 * s2);
                        const double tilt = 0.06 * xh * (a + b) / 2;
                        // Slanting by the mark's own height keeps it above the glyph it belongs
                        // to.
                        const double mx = start + mark + shear * hb;
                        const double my = baseline - hb;
                        path.moveTo({mx - 0.4 * length, my - tilt});
                        path.lineTo({mx + 0.6 * length, my + tilt});
                    } else {
                        const double s1 = draw(0, 1);
                        const double a = draw(-1, 1);
                        const double b = draw(-1, 1);
                        const double s3 = draw(0, 1);
                        const double s4 = draw(0, 1);
                        const double hd = xh * (1.02 + 0.16 * s1);
                        const double mx = start + mark + shear * hd + 0.12 * xh * (a + b) / 2;
                        const double my = baseline - hd;
                        const double r = xh * (0.07 + 0.06 * s3);
                        const double phi = (1.2 * s4 - 0.6) * pi;
                        path.moveTo({mx - r, my});
                        // Subtracting the absolute sine and a further 0.3 r makes the flick end
                        // above its start for any phi.
                        path.lineTo({mx + r * std::cos(phi), my - std::abs(r * std::sin(phi)) - 0.3 * r});
                    }
                }
                wordEnd = start + gx;
                // The gap between words varies from 1.05 to 1.95 x-heights.
                x = start + gx + 1.5 * xh * (0.7 + 0.6 * draw(0, 1));
            }

            const double u1 = draw(0, 1);
            const double a = draw(-1, 1);
            const double b = draw(-1, 1);
            const double hp = xh * (0.85 + 0.12 * u1);
            const double px = wordEnd + shear * hp + 0.3 * xh + 0.1 * xh * (a + b) / 2;
            const double py = baseline - (hp + wanderAt(px));
            const double v = draw(0, 1);
            // A quarter of the sentences end in a hooked tick, 30 % in a short dash and the
            // remaining 45 % in a small dot.
            if (v >= 0.75) {
                const double size = xh * (0.16 + 0.1 * draw(0, 1));
                path.moveTo({px - 0.1 * size, py - 0.3 * size});
                path.lineTo({px + 0.2 * size, py + 0.3 * size});
                path.lineTo({px - 0.1 * size, py + 0.8 * size});
            } else if (v >= 0.45) {
                const double s1 = draw(0, 1);
                const double s2 = draw(0, 1);
                const double length = xh * (0.12 + 0.08 * s1);
                path.moveTo({px - 0.4 * length, py});
                path.lineTo({px + 0.6 * length, py + (0.8 * s2 - 0.4) * length});
            } else {
                const double r = xh * (0.06 + 0.04 * draw(0, 1));
                path.moveTo({px + r, py});
                // Seven chords form a slightly flattened ring; i = 7 comes back to the starting
                // point.
                for (int i = 1; i <= 7; ++i)
                    path.lineTo({px + r * std::cos(2 * pi * i / 7), py + 0.85 * r * std::sin(2 * pi * i / 7)});
            }
            // Added to the word gap already in x, so sentences stand further apart than words.
            x += 1.1 * xh;
        }
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
