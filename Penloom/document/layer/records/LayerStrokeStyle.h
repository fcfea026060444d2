#pragma once

#include "Penloom/document/layer/records/LayerDash.h"

#include <string>

namespace penloom {

class RecordCoder;

/// How a layer's pen line looks. The defaults belong to the file format, so they do not follow the user's settings.
struct LayerStrokeStyle {
    static constexpr double kMaxWidthMM = 100;  ///< The widest pen a document holds.

    double width = 0.5;               ///< Millimetres.
    std::string color = "#1A1A1AFF";  ///< Hexadecimal red, green, blue and alpha; kept and compared as text.
    LayerDash dash;

    /// The width in points.
    [[nodiscard]] double widthPt() const noexcept;

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static LayerStrokeStyle fromJson(const platform::JsonReader& json);
    bool operator==(const LayerStrokeStyle&) const = default;
};

}  // namespace penloom
