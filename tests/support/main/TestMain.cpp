/*
 * Runs the linked tests while one sandbox exists around them all.
 */
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const test::Sandbox sandbox;
    return RUN_ALL_TESTS();
}
