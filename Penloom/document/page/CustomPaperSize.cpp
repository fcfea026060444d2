/*
 * Stores a paper size as a JSON object and requires all four keys on reading, so that an entry
 * lacking one is refused rather than filled with defaults.
 */
#include "Penloom/document/page/CustomPaperSize.h"

namespace penloom {

CustomPaperSize CustomPaperSize::fromJson(const platform::JsonReader& json) {
    return {.id = json.required<platform::Uuid>("id"),
            .name = json.required<std::string>("name"),
            .widthMM = json.required<double>("widthMM"),
            .heightMM = json.required<double>("heightMM")};
}

platform::JsonValue CustomPaperSize::toJson() const {
    return platform::JsonValue::object({{"id", id}, {"name", name}, {"widthMM", widthMM}, {"heightMM", heightMM}});
}

}  // namespace penloom
