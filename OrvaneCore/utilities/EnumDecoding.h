#pragma once

#include "platform/json/JsonReader.h"

namespace orvane {

/// The case that the value names; `fallback` when it is no text or names no case.
template <platform::NamedEnum Enum>
[[nodiscard]] Enum decodeEnum(const platform::JsonReader& json, Enum fallback) {
    if (json.type() != platform::JsonReader::Type::string)
        return fallback;
    return platform::caseNamed<Enum>(json.as<std::string>()).value_or(fallback);
}

/// Like `decodeEnum`, but null gives none.
template <platform::NamedEnum Enum>
[[nodiscard]] std::optional<Enum> decodeEnumIfPresent(const platform::JsonReader& json, Enum fallback) {
    if (json.type() == platform::JsonReader::Type::null)
        return std::nullopt;
    return decodeEnum(json, fallback);
}

}  // namespace orvane
