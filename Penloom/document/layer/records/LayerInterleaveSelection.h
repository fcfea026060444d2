#pragma once

#include "platform/json/JsonReader.h"

#include <cstdint>
#include <optional>

namespace penloom {

class RecordCoder;

/// Deals a layer's subpaths into classes and keeps one of them.
struct LayerInterleaveSelection {
    std::int64_t cycleLength = 0;             ///< The number of classes; fewer than two keep everything.
    std::int64_t residue = 0;                 ///< The class that remains, counted from 0.
    std::optional<std::uint64_t> randomSeed;  ///< Deals by a seeded hash instead of in turn.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static LayerInterleaveSelection fromJson(const platform::JsonReader& json);
    bool operator==(const LayerInterleaveSelection&) const = default;
};

}  // namespace penloom
