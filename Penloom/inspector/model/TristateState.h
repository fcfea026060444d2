#pragma once

#include "platform/base/EnumNames.h"

namespace penloom {

/// What a group switch shows: none, some or all of its members on.
enum class TristateState { off, mixed, on };
constexpr auto caseNames(TristateState) {
    return platform::nameTable("off", "mixed", "on");
}

/// The state of a group from how many of its members are on.
[[nodiscard]] constexpr TristateState tristateState(std::size_t onCount, std::size_t memberCount) noexcept {
    if (onCount == 0)
        return TristateState::off;
    return onCount >= memberCount ? TristateState::on : TristateState::mixed;
}

}  // namespace penloom
