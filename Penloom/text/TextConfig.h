#pragma once

#include "Penloom/patterns/config/PatternConfigBase.h"
#include "Penloom/text/TextOptions.h"
#include "Penloom/text/catalog/StrokeFontIdentifier.h"

#include <cstdint>
#include <optional>

namespace penloom {

/// The body of a text layer. The fields hold whatever they are given; the engine applies the lower bounds.
class TextConfig final : public PatternConfigBase<TextConfig> {
public:
    std::string text = defaultText();  ///< Each line feed starts a paragraph.
    StrokeFontIdentifier font;
    double sizeMM = 12;        ///< The height of one em.
    double wrapWidthMM = 100;  ///< Where words wrap, and the least width of the block. Circular layouts fit into it.
    double boxHeightMM = 40;   ///< The least height of the block. Circular layouts fit into it.
    double letterSpacing = 0;  ///< Added to every advance, in ems.
    double lineSpacing = 1;    ///< From baseline to baseline, in ems.
    TextWrapMode wrapMode = TextWrapMode::word;
    TextHorizontalAlignment horizontalAlignment = TextHorizontalAlignment::center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::center;

    TextLayout textLayout = TextLayout::straight;
    double arcSweepDegrees = 200;  ///< The angle that the whole text spans.
    bool arcFlipped = false;       ///< Counter-clockwise, with the glyphs' tops towards the centre.
    double spiralSpacing = 1.3;    ///< From turn to turn, in ems.
    bool spiralFlipped = false;    ///< From the outer end inwards.
    double waveAmplitude = 1;      ///< In ems.
    double waveCount = 1.5;        ///< Periods across the block.
    bool waveFollow = true;        ///< Glyphs turn with the slope.

    std::optional<std::int64_t> splitClassCount;   ///< Into how many classes a layer split has divided the glyphs.
    std::int64_t splitResidue = 0;                 ///< The class that this layer draws.
    std::optional<std::uint64_t> splitRandomSeed;  ///< Classes are drawn from it; without it they follow in turn.

    /// The built-in configurations: only the default one.
    [[nodiscard]] static const std::vector<TextConfig>& presets();

    /// A `TextEngine`.
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    /// Changes only the font: to any enabled one, or to any shipped one when none is enabled.
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const TextConfig&) const = default;

private:
    /// The program's name.
    [[nodiscard]] static const std::string& defaultText();

    void codeFields(RecordCoder& coder) override;
    void codeShape(RecordCoder& coder);
    void codeSplit(RecordCoder& coder);
};

}  // namespace penloom
