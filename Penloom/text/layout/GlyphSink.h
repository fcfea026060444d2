#pragma once

#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/text/TextConfig.h"
#include "Penloom/text/fonts/StrokeFont.h"

namespace penloom {

/// Collects the placed glyphs of one layout. Of a split layer it keeps only the glyphs of the layer's class, so it
/// must be given every character, in text order.
class GlyphSink {
public:
    /// Glyphs past this many points are left out: a font may hold glyphs of any size.
    static constexpr std::size_t kMaxPoints = 5'000'000;

    explicit GlyphSink(const TextConfig& config);

    /// Adds a glyph scaled to `scale` points per font unit and turned by `angle` about its origin, which lands on
    /// `origin`.
    void add(const StrokeFont::Character& character, double scale, double angle, platform::Point origin);
    /// The same with the middle of the glyph's advance on `middle`.
    void addCentered(const StrokeFont::Character& character, double scale, double angle, platform::Point middle);

    /// The glyphs so far; the sink is spent afterwards.
    [[nodiscard]] platform::Path takePath() { return std::move(path_); }

private:
    void add(const StrokeFont::Character& character, const platform::AffineTransform& placement);
    bool isNextGlyphKept();

    const std::int64_t classCount_;
    const std::int64_t keptClass_;
    std::optional<SeededGenerator> generator_;
    std::int64_t glyphIndex_ = 0;
    platform::Path path_;
};

}  // namespace penloom
