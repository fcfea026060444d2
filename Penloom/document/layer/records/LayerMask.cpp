#include "Penloom/document/layer/records/LayerMask.h"

#include <array>

namespace penloom {
namespace {

template <typename Pair>
Pair readPair(const platform::JsonReader& json) {
    const auto numbers = json.as<std::vector<double>>();
    if (numbers.size() < 2)
        json.fail("must hold two numbers");
    return {numbers[0], numbers[1]};
}

}  // namespace

platform::JsonValue LayerMask::toJson() const {
    return platform::JsonValue::object({{"id", id},
                                        {"shape", shape},
                                        {"offsetMM", std::array{offsetMM.x, offsetMM.y}},
                                        {"sizeMM", std::array{sizeMM.width, sizeMM.height}},
                                        {"rotationDegrees", rotationDegrees}});
}

LayerMask LayerMask::fromJson(const platform::JsonReader& json) {
    return {.id = json.required<platform::Uuid>("id"),
            .shape = json.required<Shape>("shape"),
            .offsetMM = readPair<platform::Point>(json.at("offsetMM")),
            .sizeMM = readPair<platform::Size>(json.at("sizeMM")),
            .rotationDegrees = json.required<double>("rotationDegrees")};
}

}  // namespace penloom
