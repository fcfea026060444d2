#pragma once

#include "platform/json/JsonReader.h"

#include <cstdint>

namespace penloom {

class RecordCoder;

/// A layer's own pen speeds, in the plot server's units.
struct LayerPlotterSpeed {
    std::int64_t speedPendown = 0;
    std::int64_t speedPenup = 0;
    std::int64_t acceleration = 0;

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static LayerPlotterSpeed fromJson(const platform::JsonReader& json);
    bool operator==(const LayerPlotterSpeed&) const = default;
};

}  // namespace penloom
