#pragma once

#include "platform/json/JsonReader.h"

namespace penloom {

/// How far a layer is moved from the centre of the drawable area, in millimetres; y points down the page.
struct LayerOffset {
    double x = 0;
    double y = 0;

    /// Rounded to two decimals.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static LayerOffset fromJson(const platform::JsonReader& json);
    bool operator==(const LayerOffset&) const = default;
};

}  // namespace penloom
