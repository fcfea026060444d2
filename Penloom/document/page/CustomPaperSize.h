#pragma once

#include "platform/json/JsonReader.h"

namespace penloom {

/// A paper size that the user has defined in the settings.
struct CustomPaperSize {
    platform::Uuid id;
    std::string name;
    double widthMM = 0;   ///< In portrait orientation.
    double heightMM = 0;  ///< In portrait orientation.

    [[nodiscard]] static CustomPaperSize fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;

    bool operator==(const CustomPaperSize&) const = default;
};

}  // namespace penloom
