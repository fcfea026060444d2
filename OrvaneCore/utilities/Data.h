#pragma once

#include "OrvaneCore/utilities/JsonKeys.h"
#include "platform/json/JsonReader.h"

namespace orvane {

/// Bytes of any kind. As the result type of `decoded`, it asks for the bytes themselves.
struct Data {
    std::string bytes;

    bool operator==(const Data&) const = default;
};

/// JSON indented for reading; anything else as text, with U+FFFD for invalid bytes.
[[nodiscard]] std::string prettyPrintedJSONString(std::string_view bytes);

/// The bytes as text; empty when they are not valid UTF-8.
[[nodiscard]] std::string utf8String(std::string_view bytes);

/// The bytes read as the JSON form of a `T`, or unchanged for `Data`. Throws `platform::JsonError`.
template <typename T>
[[nodiscard]] T decoded(std::string_view bytes, KeyDecodingStrategy strategy = KeyDecodingStrategy::useDefaultKeys) {
    if constexpr (std::same_as<T, Data> || std::same_as<T, std::optional<Data>>) {
        return Data{std::string(bytes)};
    } else {
        const platform::JsonValue json = withConvertedKeys(platform::JsonValue::parse(bytes), strategy);
        return platform::JsonReader(json).as<T>();
    }
}

}  // namespace orvane
