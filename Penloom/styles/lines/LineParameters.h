#pragma once

#include "platform/json/JsonReader.h"

#include <cstdint>

namespace penloom {

class RecordCoder;

/// The shape of a wobble. `random` only looks so: it is the same every time.
enum class WobbleStyle { sine, triangle, random };
constexpr auto caseNames(WobbleStyle) {
    return platform::nameTable("sine", "triangle", "random");
}

/// The side of a line that ticks stand on; left of the direction (dx, dy) is (-dy, dx).
enum class TickSide { left, right, both };
constexpr auto caseNames(TickSide) {
    return platform::nameTable("left", "right", "both");
}

/// A line that swings from side to side.
struct WobbleParameters {
    WobbleStyle style = WobbleStyle::sine;  ///< The shape of the wave.
    double amount = 0.4;                    ///< Largest sideways displacement in millimetres.
    double frequency = 4;                   ///< Cycles per centimetre of line.
    std::int64_t passes = 1;                ///< How often the line is drawn, each time out of phase.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static WobbleParameters fromJson(const platform::JsonReader& json);
    bool operator==(const WobbleParameters&) const = default;
};

/// Dots in place of the line.
struct DottedParameters {
    double spacing = 2;    ///< Millimetres between dot centres.
    double dotSize = 0.5;  ///< Diameter in millimetres.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static DottedParameters fromJson(const platform::JsonReader& json);
    bool operator==(const DottedParameters&) const = default;
};

/// Short strokes across the line, in place of it.
struct TickParameters {
    double spacing = 2;              ///< Millimetres between ticks.
    double length = 1.5;             ///< In millimetres.
    TickSide side = TickSide::both;  ///< Where the ticks stand.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static TickParameters fromJson(const platform::JsonReader& json);
    bool operator==(const TickParameters&) const = default;
};

}  // namespace penloom
