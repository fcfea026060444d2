#pragma once

#include "bench/support/MillionSegments.h"

#include <QApplication>

namespace penloom::bench {

inline constexpr QSize kViewSize(1280, 720);

/// The widgets need an application; the benchmarks draw offscreen.
inline void startOffscreenApplication() {
    static int argc = 1;
    static char name[] = "penloom-bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qApp)
        new QApplication(argc, argv);
}

}  // namespace penloom::bench
