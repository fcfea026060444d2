#pragma once

#include <concepts>
#include <optional>
#include <utility>

namespace penloom {

/// Remembers the result of a synchronous computation for as long as its key stays the same.
template <std::equality_comparable Key, typename Result>
class LastResult {
public:
    /// The remembered result, or that of `compute` for a new key.
    template <std::invocable Compute>
    Result value(Key key, Compute compute) {
        if (!entry_ || entry_->first != key)
            entry_.emplace(std::move(key), compute());
        return entry_->second;
    }

private:
    std::optional<std::pair<Key, Result>> entry_;
};

}  // namespace penloom
