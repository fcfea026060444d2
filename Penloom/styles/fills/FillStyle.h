#pragma once

#include "Penloom/styles/Marks.h"
#include "Penloom/styles/StyleChoice.h"
#include "Penloom/styles/fills/FillParameters.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// A fill style without its parameters.
enum class FillKind { none, concentric, spiral, parallelLines, wobbleLines, crosshatch, stipple };
constexpr auto caseNames(FillKind) {
    return platform::nameTable("none", "concentric", "spiral", "parallelLines", "wobbleLines", "crosshatch", "stipple");
}

/// The strokes that fill the closed shapes of a path; none by default.
class FillStyle : public StyleChoice<FillStyle, FillKind, FillParameters, FillParameters, FillParameters,
                                     FillParameters, CrosshatchParameters, StippleParameters> {
public:
    [[nodiscard]] static FillStyle none() { return {}; }
    [[nodiscard]] static FillStyle concentric(const FillParameters& record = {}) {
        return make<Kind::concentric>(record);
    }
    [[nodiscard]] static FillStyle spiral(const FillParameters& record = {}) { return make<Kind::spiral>(record); }
    [[nodiscard]] static FillStyle parallelLines(const FillParameters& record = {}) {
        return make<Kind::parallelLines>(record);
    }
    [[nodiscard]] static FillStyle wobbleLines(const FillParameters& record = {}) {
        return make<Kind::wobbleLines>(record);
    }
    [[nodiscard]] static FillStyle crosshatch(const CrosshatchParameters& record = {}) {
        return make<Kind::crosshatch>(record);
    }
    [[nodiscard]] static FillStyle stipple(const StippleParameters& record = {}) { return make<Kind::stipple>(record); }

    /// The fill strokes alone. With `wholePath`, line and stipple fills treat all shapes as one even-odd region, so
    /// that holes stay empty. Given a `sink`, the fill hands it its strokes a part at a time (those of a shape, say)
    /// instead of giving them, and stops as soon as it answers true: the parts taken in turn are the strokes.
    /// `toPaper` is how much the strokes grow on their way to paper: a fill that draws lines leaves out each stroke
    /// that would be shorter than the pen's dot there (`withoutDots`), such as a line that grazes a corner.
    [[nodiscard]] platform::Path
    fillPath(const platform::Path& path, bool wholePath,
             const platform::CancellationToken& cancellation = platform::CancellationToken::never(),
             const StrokeSink* sink = nullptr, double toPaper = 1) const;

    /// Whether it draws lines or rings, whose strokes a pen draws at any length, rather than dots or nothing.
    [[nodiscard]] bool drawsLines() const { return kind() != Kind::none && kind() != Kind::stipple; }

    bool operator==(const FillStyle&) const = default;
};

}  // namespace penloom
