#include "tests/support/Sandbox.h"

#include <QApplication>
#include <gmock/gmock.h>

/// The font and desktop libraries under Qt keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const test::Sandbox sandbox;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
