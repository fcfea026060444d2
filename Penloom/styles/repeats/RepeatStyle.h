#pragma once

#include "Penloom/styles/StyleChoice.h"
#include "Penloom/styles/repeats/RepeatParameters.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

/// A repeat style without its parameters.
enum class RepeatKind { none, nested, radial, grid, mirror };
constexpr auto caseNames(RepeatKind) {
    return platform::nameTable("none", "nested", "radial", "grid", "mirror");
}

/// How a path is multiplied before it is filled and drawn; not at all by default.
class RepeatStyle : public StyleChoice<RepeatStyle, RepeatKind, NestedOutlinesParameters, RadialRepeatParameters,
                                       GridRepeatParameters, MirrorRepeatParameters> {
public:
    [[nodiscard]] static RepeatStyle none() { return {}; }
    [[nodiscard]] static RepeatStyle nested(const NestedOutlinesParameters& record = {}) {
        return make<Kind::nested>(record);
    }
    [[nodiscard]] static RepeatStyle radial(const RadialRepeatParameters& record = {}) {
        return make<Kind::radial>(record);
    }
    [[nodiscard]] static RepeatStyle grid(const GridRepeatParameters& record = {}) { return make<Kind::grid>(record); }
    [[nodiscard]] static RepeatStyle mirror(const MirrorRepeatParameters& record = {}) {
        return make<Kind::mirror>(record);
    }

    /// Every copy of `path`, as one path.
    [[nodiscard]] platform::Path
    apply(platform::Path path,
          const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;

    bool operator==(const RepeatStyle&) const = default;
};

}  // namespace penloom
