#pragma once

#include "Penloom/geometry/clipping/MaskRegion.h"
#include "platform/json/JsonReader.h"

namespace penloom {

class RecordCoder;

/// A cut-out: the parts of a layer's strokes that lie inside it are not drawn.
struct LayerMask {
    using Shape = MaskShape;

    platform::Uuid id;
    Shape shape = Shape::rect;
    platform::Point offsetMM;    ///< The centre, measured from the centre of the page.
    platform::Size sizeMM;       ///< The full width and height.
    double rotationDegrees = 0;  ///< About its centre, clockwise on the page.

    /// The area that it cuts out.
    [[nodiscard]] MaskRegion region() const noexcept { return {shape, offsetMM, sizeMM, rotationDegrees}; }

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static LayerMask fromJson(const platform::JsonReader& json);
    bool operator==(const LayerMask&) const = default;
};

}  // namespace penloom
