#pragma once

#include "platform/json/JsonReader.h"

#include <vector>

namespace penloom {

class RecordCoder;

/// The dash pattern of a layer's line, in millimetres.
struct LayerDash {
    double on = 0;   ///< Length of a dash.
    double off = 0;  ///< Length of a gap.

    /// A line is dashed only when both lengths are positive.
    [[nodiscard]] bool isSolid() const noexcept { return !(on > 0 && off > 0); }
    /// On and off in millimetres; empty for a solid line.
    [[nodiscard]] std::vector<double> patternMM() const;
    /// On and off in points; empty for a solid line.
    [[nodiscard]] std::vector<double> patternPt() const;

    /// Names each stored key once, for reading and writing. A document holds lengths of 0...10 000 mm.
    void code(RecordCoder& coder);
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static LayerDash fromJson(const platform::JsonReader& json);
    bool operator==(const LayerDash&) const = default;
};

}  // namespace penloom
