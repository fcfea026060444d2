#pragma once

#include "platform/graphics/Path.h"
#include "platform/json/JsonReader.h"

namespace penloom {

class RecordCoder;

/// A scale and a rotation that act on a layer's geometry before its render style does.
struct LayerBakedShape {
    double scale = 1;
    double rotationDegrees = 0;

    [[nodiscard]] bool isIdentity() const noexcept { return *this == LayerBakedShape{}; }
    /// The path scaled and turned about the centre of its bounds. A path whose bounds have no area stays as it is.
    [[nodiscard]] platform::Path apply(platform::Path path) const;

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static LayerBakedShape fromJson(const platform::JsonReader& json);
    bool operator==(const LayerBakedShape&) const = default;
};

}  // namespace penloom
