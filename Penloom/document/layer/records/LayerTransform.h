#pragma once

#include "Penloom/document/layer/records/LayerOffset.h"
#include "platform/graphics/AffineTransform.h"

namespace penloom {

class RecordCoder;

/// Where and how large a layer's content sits on the page.
struct LayerTransform {
    double scale = 1;
    double rotation = 0;  ///< Degrees, clockwise on the page.
    LayerOffset offset;

    /// The map in page points: scale and rotation about the centre of `drawableRect`, then the offset.
    [[nodiscard]] platform::AffineTransform matrix(const platform::Rect& drawableRect) const noexcept;

    /// The transform as a document keeps it, rounded as `code` writes it.
    [[nodiscard]] LayerTransform stored() const noexcept;
    /// Names each stored key once, for reading and writing. The scale is written rounded to three decimals and the
    /// rotation to one. A document holds a scale of 0...1000 and a rotation of ±10⁶ degrees.
    void code(RecordCoder& coder);
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static LayerTransform fromJson(const platform::JsonReader& json);
    bool operator==(const LayerTransform&) const = default;
};

}  // namespace penloom
