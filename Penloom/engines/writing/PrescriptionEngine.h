#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/writing/PrescriptionParameters.h"

#include <array>
#include <vector>

namespace penloom {

/// Illegible handwriting over the rectangle, inside a margin, at its real size: paragraphs of sentences of scribbled
/// words with a wandering baseline, slant, marks over some glyphs and a punctuation mark after each sentence.
struct PrescriptionEngine final : PatternEngine, PrescriptionParameters {
    /// Larger counts from a document are written as these; at most `kMaxWords` words are drawn in all.
    static constexpr int kMaxSentences = 1000;
    static constexpr int kMaxParagraphs = 100;
    static constexpr int kMaxWordsPerSentence = 100;
    static constexpr int kMaxWords = 10'000;

    double ascenderRatio = 1.7;   ///< In x-heights.
    double descenderRatio = 1.3;  ///< In x-heights.
    double swashChance = 0.22;    ///< That a word opens with the swash glyph.

    /// The baseline's offset is the sum of three sines with these amplitudes and phases.
    using Wander = std::array<std::pair<double, double>, 3>;

    PrescriptionEngine() = default;
    explicit PrescriptionEngine(const PrescriptionParameters& parameters) : PrescriptionParameters(parameters) {}

    /// The words of each sentence, paragraph by paragraph; a function of the counts and the seed alone.
    [[nodiscard]] std::vector<std::vector<int>> makeText() const;
    /// Three pairs of draws.
    [[nodiscard]] static Wander makeWander(SeededGenerator& generator);

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;
};

}  // namespace penloom
