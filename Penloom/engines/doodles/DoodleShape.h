#pragma once

#include "platform/graphics/Point.h"
#include "platform/graphics/Rect.h"
#include "platform/json/JsonReader.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class Bundle;
}

namespace penloom {

/// One drawing of the doodle pack: open strokes in drawing units.
struct DoodleShape {
    using Pack = std::shared_ptr<const std::vector<DoodleShape>>;

    std::vector<std::vector<platform::Point>> strokes;  ///< Each holds at least one point.
    platform::Rect bounds;                              ///< Of every point of every stroke.

    /// The program's pack, read from its bundle on first use by any thread and shared from then on. Empty when it
    /// cannot be read; a failed load is not tried again.
    [[nodiscard]] static const Pack& pack();

    /// The pack in the resource "data/doodles.json" of `bundle`; empty when it is missing or malformed.
    [[nodiscard]] static std::vector<DoodleShape> loadPack(const platform::Bundle& bundle);
    /// The pack in a document of the form {"doodles": [{"strokes": [[xs, ys], ...]}, ...]}. A stroke of any other
    /// shape than two number arrays of one non-zero length is skipped, a drawing without strokes left is dropped.
    /// Throws `JsonError` when the document itself is malformed.
    [[nodiscard]] static std::vector<DoodleShape> decodePack(std::string_view json);
    /// The shape of one drawing of the pack; none when no stroke of it is usable.
    [[nodiscard]] static std::optional<DoodleShape> fromRecord(const platform::JsonReader& record);

    bool operator==(const DoodleShape&) const = default;
};

}  // namespace penloom
