#pragma once

#include "platform/json/JsonReader.h"

namespace penloom {

/// The settings of a calibration layer. The figure has none; the record lets the layer be coded like the others.
struct CalibrationConfig {
    /// Accepts any value.
    [[nodiscard]] static CalibrationConfig fromJson(const platform::JsonReader&) { return {}; }
    /// An empty object.
    [[nodiscard]] platform::JsonValue toJson() const { return platform::JsonValue::object(); }

    bool operator==(const CalibrationConfig&) const = default;
};

}  // namespace penloom
