#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"
#include "Penloom/patterns/config/PatternConfig.h"
#include "platform/json/JsonReader.h"

namespace penloom {

/// Reads a layer's "parameters" as the configuration type of `kind`. Throws `JsonError` or `PatternUnavailableError`.
[[nodiscard]] PatternConfigPtr decodePatternConfig(PatternKind kind, const platform::JsonReader& json);

/// The object to store as a layer's "parameters". Throws `JsonError` for a configuration that belongs to no kind.
[[nodiscard]] platform::JsonValue encodePatternConfig(const PatternConfig& config);

}  // namespace penloom
