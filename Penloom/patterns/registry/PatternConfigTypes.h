#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"
#include "Penloom/patterns/config/PatternConfig.h"
#include "platform/json/JsonReader.h"

#include <typeindex>

namespace penloom {

/// The configuration type of one pattern kind.
struct PatternConfigType {
    PatternKind kind;
    std::type_index identity;
    PatternConfigPtr (*makeDefault)();                             ///< The type's own default values.
    PatternConfigPtr (*decode)(const platform::JsonReader& json);  ///< Throws `JsonError`.
};

/// The type that configures `kind`; null when the kind is not available.
[[nodiscard]] const PatternConfigType* findPatternConfigType(PatternKind kind);

/// The type of `config`; null when it belongs to no kind, as a text's configuration does.
[[nodiscard]] const PatternConfigType* findPatternConfigType(const PatternConfig& config);

}  // namespace penloom
