/*
 * Pins the text form of a Uuid: hex digits of either case are read, upper case is written, and
 * malformed text gives an empty optional.
 */
#include "platform/base/Uuid.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(UuidTest, ReadsEitherCaseAndWritesUpperCase) {
    EXPECT_EQ(Uuid::parse("0b1d2c3e-4f50-4172-8394-a5B6C7D8E9F0").value().toString(),
              "0B1D2C3E-4F50-4172-8394-A5B6C7D8E9F0");
    // In turn: nothing, no hyphens, a digit beyond F, and a wrong separator.
    for (const char* text : {"", "0B1D2C3E4F5041728394A5B6C7D8E9F0", "0B1D2C3E-4F50-4172-8394-A5B6C7D8E9FG",
                             "0B1D2C3E-4F50-4172-8394/A5B6C7D8E9F0"})
        EXPECT_EQ(Uuid::parse(text), std::nullopt) << text;
    EXPECT_NE(Uuid::random(), Uuid::random());
}

}  // namespace
}  // namespace platform
