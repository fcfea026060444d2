#pragma once

#include "platform/base/ClosedRange.h"
#include "platform/json/JsonReader.h"

#include <cstdint>
#include <optional>

namespace penloom {

class RecordCoder;

/// The line through the centre that a path is mirrored in: `vertical` swaps left and right.
enum class MirrorAxis { vertical, horizontal, both };
constexpr auto caseNames(MirrorAxis) {
    return platform::nameTable("vertical", "horizontal", "both");
}

/// A run of nested copies, by index.
using CopyIndexRange = platform::ClosedRange<std::int64_t>;

/// Copies that are scaled and turned, step by step, about one origin.
struct NestedOutlinesParameters {
    std::int64_t count = 5;                                   ///< Number of copies; the path itself is copy 0.
    double scale = 0.85;                                      ///< Factor per step.
    double rotation = 0;                                      ///< Degrees per step.
    std::optional<CopyIndexRange> indexRange = std::nullopt;  ///< The copies that are drawn; all when absent.
    double originX = 0;  ///< From the centre of the bounding box, as a fraction of its width.
    double originY = 0;  ///< Likewise, as a fraction of its height.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static NestedOutlinesParameters fromJson(const platform::JsonReader& json);
    bool operator==(const NestedOutlinesParameters&) const = default;
};

/// Copies on a ring.
struct RadialRepeatParameters {
    std::int64_t count = 6;   ///< Number of copies.
    double radius = 1;        ///< As a fraction of the larger side of the bounding box.
    double startAngle = 0;    ///< Angle of the first copy in degrees.
    bool faceOutward = true;  ///< Also turns each copy by its angle on the ring.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static RadialRepeatParameters fromJson(const platform::JsonReader& json);
    bool operator==(const RadialRepeatParameters&) const = default;
};

/// Copies in rows and columns.
struct GridRepeatParameters {
    std::int64_t columns = 3;  ///< Copies across.
    std::int64_t rows = 3;     ///< Copies down.
    double spacingX = 1;       ///< Column pitch as a fraction of the width of the bounding box.
    double spacingY = 1;       ///< Row pitch as a fraction of its height.
    double brickOffset = 0;    ///< Shift of the odd rows as a fraction of the column pitch.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static GridRepeatParameters fromJson(const platform::JsonReader& json);
    bool operator==(const GridRepeatParameters&) const = default;
};

/// The path and its mirror images.
struct MirrorRepeatParameters {
    MirrorAxis axis = MirrorAxis::vertical;  ///< Which images are added.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static MirrorRepeatParameters fromJson(const platform::JsonReader& json);
    bool operator==(const MirrorRepeatParameters&) const = default;
};

}  // namespace penloom
