#pragma once

#include "Penloom/export/plotserver/api/InkrelayJobOptions.h"
#include "platform/json/JsonValue.h"

#include <cstdint>
#include <vector>

namespace penloom::DTO {

/// Describes a job to the plot server. Fields without a value are not sent; keys become snake case on the way out.
struct InkrelayJobMetadata {
    /// The sheet. Only a custom size has dimensions, which are those of the upright sheet.
    struct PaperSize {
        std::string name;
        std::optional<double> width = {};
        std::optional<double> height = {};
        std::optional<std::string> unit = {};
        std::string orientation;

        [[nodiscard]] platform::JsonValue toJson() const;
    };

    /// A visible layer, with its own speeds when it has any.
    struct Layer {
        std::size_t index = 0;  ///< Among the job's layers, from 0.
        std::string name;
        std::string type;
        std::optional<std::int64_t> speedPendown = {};
        std::optional<std::int64_t> speedPenup = {};
        std::optional<std::int64_t> acceleration = {};

        [[nodiscard]] platform::JsonValue toJson() const;
    };

    std::string name;
    PaperSize paperSize;
    std::vector<Layer> layers;
    InkrelayJobOptions options;  ///< Sent in full.

    [[nodiscard]] platform::JsonValue toJson() const;
};

}  // namespace penloom::DTO
