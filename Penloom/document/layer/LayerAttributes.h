#pragma once

#include "Penloom/document/layer/LayerBody.h"
#include "Penloom/document/layer/records/LayerBakedShape.h"
#include "Penloom/document/layer/records/LayerInterleaveSelection.h"
#include "Penloom/document/layer/records/LayerMask.h"
#include "Penloom/document/layer/records/LayerPathRange.h"
#include "Penloom/document/layer/records/LayerPlotterSpeed.h"
#include "Penloom/document/layer/records/LayerRenderPart.h"
#include "Penloom/document/layer/records/LayerStrokeStyle.h"
#include "Penloom/document/layer/records/LayerTransform.h"
#include "Penloom/styles/RenderStyle.h"

namespace penloom {

class RecordCoder;

/// Everything a document stores of a layer, as a value. It is cheap to copy, and a copy may go to any thread.
struct LayerAttributes {
    platform::Uuid id = platform::Uuid::random();
    std::string name;
    bool isVisible = true;
    std::int64_t presetIndex = 0;  ///< The built-in preset that a pattern started from; may be out of range.
    LayerBody body = LayerBody::preset(PatternKind::trochoid, presetIndex);
    LayerStrokeStyle stroke;
    LayerTransform transform;
    RenderStyle renderStyle;
    std::optional<LayerPlotterSpeed> plotterSpeed;
    std::vector<LayerMask> negativeMasks;  ///< In the order they were added.
    LayerPathRange pathRange;
    LayerRenderPart renderPart = LayerRenderPart::full;
    LayerBakedShape bakedShape;
    std::optional<LayerInterleaveSelection> interleaveSelection;
    /// Shared by the layers that draw parts of one styled drawing (Move Fill's outline and fill, and the shares a
    /// split of either makes): an edit of what that drawing is reaches all of them (`DocumentEditor`).
    std::optional<platform::Uuid> drawingGroup;

    /// Names each key of the layer's object in a document once, for reading and writing.
    void code(RecordCoder& coder);
    /// The layer's object in a document; what has its default value is left out. Throws `JsonError`.
    [[nodiscard]] platform::JsonValue toJson() const;
    /// An imported drawing comes back without content. Throws `JsonError` or `PatternUnavailableError`.
    [[nodiscard]] static LayerAttributes fromJson(const platform::JsonReader& json);
    /// Equal, down to the content of an imported drawing, which `==` does not look at.
    [[nodiscard]] bool isIdentical(const LayerAttributes& other) const {
        return *this == other && body.isIdentical(other.body);
    }

    bool operator==(const LayerAttributes&) const = default;
};

}  // namespace penloom
