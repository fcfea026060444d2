#pragma once

#include "Penloom/document/PenloomDocument.h"

#include <QApplication>
#include <fmt/format.h>

#include <cmath>

namespace penloom::bench {

inline constexpr QSize kViewSize(1280, 720);

/// A landscape page covered by one layer of 1000 wavy lines of 1000 segments each.
inline std::shared_ptr<PenloomDocument> millionSegmentDocument() {
    constexpr int kCount = 1000;
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="270mm" height="190mm" viewBox="0 0 270 190">)";
    for (int line = 0; line < kCount; ++line) {
        svg += R"(<polyline fill="none" stroke="black" stroke-width="0.1" points=")";
        for (int i = 0; i <= kCount; ++i)
            svg += fmt::format("{:.2f},{:.2f} ", i * 0.27, 5 + line * 0.18 + 5 * std::sin(i * 0.1 + line * 0.01));
        svg += R"("/>)";
    }
    PenloomDocumentModel model{.page = {.orientation = PageOrientation::landscape}};
    model.layers = {std::make_shared<Layer>(LayerAttributes{.body = SVGAsset::imported("waves.svg", svg + "</svg>")})};
    return PenloomDocument::create(std::move(model));
}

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
