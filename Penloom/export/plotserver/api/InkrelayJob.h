#pragma once

#include "platform/json/JsonReader.h"

namespace penloom::DTO {

/// A job that the plot server has accepted.
struct InkrelayJob {
    std::string jobId;
    std::string status;
    std::optional<std::string> name;

    [[nodiscard]] static InkrelayJob fromJson(const platform::JsonReader& json) {
        return {.jobId = json.required<std::string>("jobId"),
                .status = json.required<std::string>("status"),
                .name = json.optional<std::string>("name")};
    }
};

}  // namespace penloom::DTO
