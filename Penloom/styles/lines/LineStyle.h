#pragma once

#include "Penloom/styles/StyleChoice.h"
#include "Penloom/styles/lines/LineParameters.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// A line style without its parameters.
enum class LineKind { plain, wobble, dotted, tick };
constexpr auto caseNames(LineKind) {
    return platform::nameTable("plain", "wobble", "dotted", "tick");
}

/// How the outline of a path is drawn; plain by default.
class LineStyle : public StyleChoice<LineStyle, LineKind, WobbleParameters, DottedParameters, TickParameters> {
public:
    [[nodiscard]] static LineStyle plain() { return {}; }
    [[nodiscard]] static LineStyle wobble(const WobbleParameters& record = {}) { return make<Kind::wobble>(record); }
    [[nodiscard]] static LineStyle dotted(const DottedParameters& record = {}) { return make<Kind::dotted>(record); }
    [[nodiscard]] static LineStyle tick(const TickParameters& record = {}) { return make<Kind::tick>(record); }

    /// The strokes that draw `path` in this style.
    [[nodiscard]] platform::Path
    apply(platform::Path path,
          const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;

    bool operator==(const LineStyle&) const = default;
};

}  // namespace penloom
