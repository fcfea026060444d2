#pragma once

#include <functional>

namespace orvane {

/// A `DisplayedRemoteDataStore` type as a value that can be held and passed around.
template <typename Identifier>
struct AnyDisplayedRemoteDataStore {
    std::function<bool(const Identifier&)> isDisplayed;
    std::function<void(bool, const Identifier&)> setDisplayed;

    /// Forwards to `Store`.
    template <typename Store>
    [[nodiscard]] static AnyDisplayedRemoteDataStore of() {
        return {&Store::isDisplayed, &Store::setDisplayed};
    }
};

}  // namespace orvane
