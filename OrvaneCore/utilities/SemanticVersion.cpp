/*
 * Reads version text leniently and writes it back as three numbers.
 */
#include "OrvaneCore/utilities/SemanticVersion.h"

#include "OrvaneCore/utilities/Strings.h"
#include "platform/base/NumberText.h"
#include "platform/text/Unicode.h"

#include <fmt/format.h>

namespace orvane {

std::optional<SemanticVersion> SemanticVersion::parse(std::optional<std::string_view> text) {
    std::vector<std::int64_t> numbers;
    for (const std::string_view part : split(platform::trimmed(text.value_or("")), '.')) {
        const auto number = platform::parseInteger(part);
        // Later parts are not looked at after a failure: "2.x.5" gives 2.0.0.
        if (!number)
            break;
        numbers.push_back(*number);
    }
    if (numbers.empty())
        return std::nullopt;
    numbers.resize(3);
    return SemanticVersion{numbers[0], numbers[1], numbers[2]};
}

std::string SemanticVersion::description() const {
    return fmt::format("{}.{}.{}", major, minor, patch);
}

}  // namespace orvane
