#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace penloom {

/// Whether engines keep results between drawings. Benchmarks that time a drawing from nothing turn it off.
inline std::atomic<bool> keepsResults = true;

/// The last result of some work of an engine, kept for the next drawing that asks with an equal key: a slider step
/// changes one input of a drawing and leaves the work that depends only on the others as it was. Any thread; a kept
/// value is shared and never changed.
template <class Key, class Value>
class KeptResult {
public:
    /// The value kept for `key`; null when another key, or none, was kept last.
    [[nodiscard]] std::shared_ptr<const Value> find(const Key& key) const {
        if (!keepsResults)
            return nullptr;
        const std::scoped_lock lock(mutex_);
        return key_ == key ? value_ : nullptr;
    }

    /// Keeps `value` for `key`, in place of what was kept.
    void keep(Key key, std::shared_ptr<const Value> value) {
        if (!keepsResults)
            return;
        const std::scoped_lock lock(mutex_);
        key_ = std::move(key);
        value_ = std::move(value);
    }

private:
    mutable std::mutex mutex_;
    std::optional<Key> key_;
    std::shared_ptr<const Value> value_;
};

/// The inputs of some work by their bit patterns, as a key of `KeptResult`: equal only for inputs that give the same
/// bits, so 0 and −0 differ and a NaN equals itself.
template <class... Inputs>
[[nodiscard]] std::array<std::uint64_t, sizeof...(Inputs)> bitKey(Inputs... inputs) {
    const auto bitsOf = []<class Input>(Input input) {
        if constexpr (std::floating_point<Input>)
            return std::bit_cast<std::uint64_t>(static_cast<double>(input));
        else
            return static_cast<std::uint64_t>(input);
    };
    return {bitsOf(inputs)...};
}

}  // namespace penloom
