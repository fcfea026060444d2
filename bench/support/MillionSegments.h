/*
 * Writes a drawing as SVG text, imports it as the only layer of a landscape page and wraps that
 * model in a document. Nothing is kept between calls, so each call builds and imports the drawing
 * again.
 */
#pragma once

#include "Penloom/document/PenloomDocument.h"

#include <fmt/format.h>

#include <cmath>

namespace penloom::bench {

/// A landscape page covered by one layer of 1000 wavy lines of 1000 segments each.
inline PenloomDocumentModel millionSegmentModel() {
    constexpr int kCount = 1000;
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="270mm" height="190mm" viewBox="0 0 270 190">)";
    for (int line = 0; line < kCount; ++line) {
        svg += R"(<polyline fill="none" stroke="black" stroke-width="0.1" points=")";
        // The bound is inclusive because 1000 segments need 1001 points; x then runs from 0 to
        // 270, the view box's width.
        for (int i = 0; i <= kCount; ++i)
            svg += fmt::format("{:.2f},{:.2f} ", i * 0.27, 5 + line * 0.18 + 5 * std::sin(i * 0.1 + line * 0.01));
        svg += R"("/>)";
    }
    PenloomDocumentModel model{.page = {.orientation = PageOrientation::landscape}};
    model.layers = {std::make_shared<Layer>(LayerAttributes{.body = SVGAsset::imported("waves.svg", svg + "</svg>")})};
    return model;
}

inline std::shared_ptr<PenloomDocument> millionSegmentDocument() {
    return PenloomDocument::create(millionSegmentModel());
}

}  // namespace penloom::bench
