/*
 * Turns style enum values into localised text. Each overload passes its value and a table of key
 * endings to one shared helper, which picks the ending by the value's number and looks up the full
 * key. The tables follow the order of the enum cases, so reordering or inserting a case means
 * changing its table alike.
 */
#include "Penloom/styles/StyleNames.h"

#include "Penloom/foundation/Localization.h"

namespace penloom {
namespace {

/// `keys` holds the last component of each case's key, in the order of the cases.
template <platform::NamedEnum Enum>
std::string nameAmong(Enum value, const decltype(caseNames(value))& keys) {
    // A value numbered 1 in the `LineKind` table gives "Inspector.RenderStyle.wobble". Fill and
    // repeat kinds both start with "none" and so share one string.
    return localizedString(std::string("Inspector.RenderStyle.").append(keys.at(static_cast<std::size_t>(value))));
}

}  // namespace

std::string displayName(LineKind value) {
    return nameAmong(value, platform::nameTable("linePlain", "wobble", "dotted", "tick"));
}

std::string displayName(FillKind value) {
    return nameAmong(value, platform::nameTable("none", "fillStyleConcentric", "fillStyleSpiral", "fillStyleParallel",
                                                "fillStyleWobbleLines", "crosshatch", "stipple"));
}

std::string displayName(RepeatKind value) {
    return nameAmong(value, platform::nameTable("none", "repeatNested", "repeatRadial", "repeatGrid", "repeatMirror"));
}

std::string displayName(WobbleStyle value) {
    return nameAmong(value, platform::nameTable("wobbleStyleSine", "wobbleStyleTriangle", "wobbleStyleRandom"));
}

std::string displayName(StippleDistribution value) {
    return nameAmong(value, platform::nameTable("stippleDistributionPoisson", "stippleDistributionHalton",
                                                "stippleDistributionRandom"));
}

std::string displayName(TickSide value) {
    return nameAmong(value, platform::nameTable("tickSideLeft", "tickSideRight", "tickSideBoth"));
}

std::string displayName(MirrorAxis value) {
    return nameAmong(value, platform::nameTable("mirrorAxisVertical", "mirrorAxisHorizontal", "mirrorAxisBoth"));
}

}  // namespace penloom
