#pragma once

#include "platform/json/JsonReader.h"

namespace penloom {

class RecordCoder;

/// How far the drawable area lies from each edge of the page, in millimetres.
struct DocumentMargins {
    static constexpr double kMaxMarginMM = 10'000;  ///< A document holds margins of 0...10 m.

    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;

    /// The same margin on every side.
    [[nodiscard]] static constexpr DocumentMargins uniform(double margin) noexcept {
        return {margin, margin, margin, margin};
    }

    /// Names each stored key once, for reading and writing; a margin outside the bounds is refused or held to them.
    void code(RecordCoder& coder);
    [[nodiscard]] static DocumentMargins fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;

    bool operator==(const DocumentMargins&) const = default;
};

}  // namespace penloom
