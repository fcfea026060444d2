#pragma once

#include "platform/json/JsonReader.h"

namespace penloom {

class RecordCoder;

/// How far a layer is moved from the centre of the drawable area, in millimetres; y points down the page.
struct LayerOffset {
    double x = 0;
    double y = 0;

    /// The offset as a document keeps it, rounded as `code` writes it.
    [[nodiscard]] LayerOffset stored() const noexcept;
    /// Names each stored key once, for reading and writing; both are rounded to two decimals when written
    /// and held to ±10⁵ mm.
    void code(RecordCoder& coder);
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static LayerOffset fromJson(const platform::JsonReader& json);
    bool operator==(const LayerOffset&) const = default;
};

}  // namespace penloom
