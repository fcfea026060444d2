#pragma once

#include "Penloom/inspector/model/TristateState.h"

#include <cstddef>
#include <functional>
#include <set>

namespace penloom {

/// Counts the enabled entries of a group of anything with an `isEnabled` member.
template <typename Entries>
[[nodiscard]] TristateState groupState(const Entries& entries) {
    std::size_t enabled = 0;
    for (const auto& entry : entries)
        enabled += entry.isEnabled ? 1 : 0;
    return tristateState(enabled, entries.size());
}

/// Shared by the paper sizes' and the fonts' resets: reads the set, keeps what `filter` accepts, writes it back, then
/// runs `then`, in that order.
template <typename Read, typename Filter, typename Write, typename Then>
void resetDisabledSet(Read read, Filter filter, Write write, Then then) {
    auto kept = std::invoke(read);
    std::erase_if(kept, [&](const auto& identifier) { return !std::invoke(filter, identifier); });
    std::invoke(write, kept);
    std::invoke(then);
}

}  // namespace penloom
