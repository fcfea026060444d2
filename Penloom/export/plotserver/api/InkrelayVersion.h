#pragma once

#include "platform/json/JsonReader.h"

namespace penloom::DTO {

/// The plot server's answer to a connection test.
struct InkrelayVersion {
    std::string version;

    [[nodiscard]] static InkrelayVersion fromJson(const platform::JsonReader& json) {
        return {json.required<std::string>("version")};
    }
    [[nodiscard]] platform::JsonValue toJson() const { return platform::JsonValue::object({{"version", version}}); }
};

}  // namespace penloom::DTO
