#pragma once

#include "platform/json/JsonReader.h"

namespace penloom {

/// How far the drawable area lies from each edge of the page, in millimetres.
struct DocumentMargins {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;

    /// The same margin on every side.
    [[nodiscard]] static constexpr DocumentMargins uniform(double margin) noexcept {
        return {margin, margin, margin, margin};
    }

    [[nodiscard]] static DocumentMargins fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;

    bool operator==(const DocumentMargins&) const = default;
};

}  // namespace penloom
