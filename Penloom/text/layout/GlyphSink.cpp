/*
 * Turns placements into transforms and gathers the glyphs of one class into a single path. Both
 * public ways of adding end in the private `add`, which asks whether the glyph is kept. The answer
 * advances a counter or a random generator, so it depends on the glyphs given before.
 */
#include "Penloom/text/layout/GlyphSink.h"

namespace penloom {
namespace {

using platform::AffineTransform;

/// Mirrors as well, since y points up in a font and down on the page.
AffineTransform glyphToPage(double scale, double angle, platform::Point origin) {
    return AffineTransform::translation(origin.x, origin.y).rotated(angle).scaled(scale, -scale);
}

}  // namespace

GlyphSink::GlyphSink(const TextConfig& config)
    : classCount_(config.splitClassCount.value_or(1)), keptClass_(config.splitResidue) {
    if (config.splitRandomSeed)
        generator_.emplace(*config.splitRandomSeed);
}

void GlyphSink::add(const StrokeFont::Character& character, double scale, double angle, platform::Point origin) {
    add(character, glyphToPage(scale, angle, origin));
}

void GlyphSink::addCentered(const StrokeFont::Character& character, double scale, double angle,
                            platform::Point middle) {
    // This shift acts on the glyph before the scaling, so it is in font units.
    add(character, glyphToPage(scale, angle, middle).translated(-character.advance / 2, 0));
}

void GlyphSink::add(const StrokeFont::Character& character, const AffineTransform& placement) {
    // The class is settled before the point limit is checked, so the sequence runs on even when
    // the path is full. Whitespace takes no turn, so a space dropped at a line break does not
    // shift the classes of later glyphs.
    const bool isKept = character.isWhitespace || isNextGlyphKept();
    if (isKept && path_.points().size() < kMaxPoints)
        path_.addPath(character.path, placement);
}

bool GlyphSink::isNextGlyphKept() {
    if (classCount_ < 2)
        return true;
    // Without a seed, three classes and kept class 1 keep the glyphs 1, 4 and 7, counted from 0.
    return (generator_ ? generator_->nextInt(classCount_) : glyphIndex_++ % classCount_) == keptClass_;
}

}  // namespace penloom
