#pragma once

#include "platform/base/EnumNames.h"

#include <cstdint>

namespace penloom {

/// The connector between the glyphs of a scribbled word.
enum class PrescriptionJoinStyle { garland, arcade, angular, thread };
constexpr auto caseNames(PrescriptionJoinStyle) {
    return platform::nameTable("garland", "arcade", "angular", "thread");
}

/// What a prescription configuration stores and its engine draws.
struct PrescriptionParameters {
    int sentences = 40;
    int wordsPerSentenceMin = 2;
    int wordsPerSentenceMax = 6;
    int paragraphs = 3;
    double xHeightMM = 7;     ///< Nothing is drawn unless greater than 0; drawn at least 0.5 mm.
    double lineSpacing = 2.8; ///< Line pitch in x-heights; at least 1.6.
    double slantDegrees = 12;
    PrescriptionJoinStyle joinStyle = PrescriptionJoinStyle::garland;
    double cursiveness = 0.7;   ///< 0…1: lowers the joins and favours the flowing glyphs.
    double baselineAlign = 0.6; ///< 1 or more keeps the baseline straight.
    double loopiness = 0.7;     ///< Loop widths of the looped glyphs.
    double messiness = 0.35;    ///< Size jitter, shear and the chance of marks.
    std::int64_t seed = 0;

    bool operator==(const PrescriptionParameters&) const = default;
};

}  // namespace penloom
