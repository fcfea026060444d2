#pragma once

#include "platform/system/UserDefaults.h"

namespace orvane {

/// An enumeration of setting names with a function `defaultsKey` beside it that gives a case's full key.
template <typename Key>
concept DefaultsKey = requires(Key key) {
    { defaultsKey(key) } -> std::convertible_to<std::string>;
};

/// Typed access to user defaults by `DefaultsKey`. Enumerations are stored by case name, like in any JSON.
class KeyedDefaults {
public:
    explicit KeyedDefaults(platform::UserDefaults& store = platform::UserDefaults::standard()) : store_(store) {}

    /// The stored value; none when it is absent or not a `T`.
    template <typename T>
    [[nodiscard]] std::optional<T> optionalValue(DefaultsKey auto key) const {
        return store_.get<T>(defaultsKey(key));
    }

    /// The stored value, or `fallback`.
    template <typename T>
    [[nodiscard]] T value(DefaultsKey auto key, T fallback) const {
        return optionalValue<T>(key).value_or(std::move(fallback));
    }

    /// The stored text when it is an absolute URL, else `fallback`.
    [[nodiscard]] std::string url(DefaultsKey auto key, std::string fallback) const {
        const auto text = optionalValue<std::string>(key);
        return text && isURL(*text) ? *text : fallback;
    }

    /// Stores the value, or removes the key for none. Throws `platform::JsonError` for NaN or infinity.
    void set(DefaultsKey auto key, const std::optional<platform::JsonValue>& value) const {
        if (value)
            store_.set(defaultsKey(key), *value);
        else
            store_.remove(defaultsKey(key));
    }

private:
    [[nodiscard]] static bool isURL(const std::string& text);

    platform::UserDefaults& store_;
};

}  // namespace orvane
