/*
 * Checks that decoding an enum tells absent from wrong. An unknown name or a value of another type
 * gives the fallback, while null gives no value at all.
 */
#include "OrvaneCore/utilities/EnumDecoding.h"

#include "Penloom/foundation/LengthUnit.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using penloom::LengthUnit;
using platform::JsonValue;

TEST(EnumDecodingTest, UnknownAndIllTypedValuesGiveTheFallback) {
    // In order: a known name, an unknown one, a number and null.
    const auto json = JsonValue::parse(R"(["cm", "furlong", 3, null])");
    std::vector<std::optional<LengthUnit>> units;
    for (const auto& element : platform::JsonReader(json).elements())
        units.push_back(decodeEnumIfPresent(element, LengthUnit::inches));
    EXPECT_THAT(units,
                testing::ElementsAre(LengthUnit::centimeters, LengthUnit::inches, LengthUnit::inches, std::nullopt));
}

}  // namespace
}  // namespace orvane
