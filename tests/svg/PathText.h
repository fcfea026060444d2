#pragma once

#include "platform/base/NumberText.h"
#include "platform/graphics/Path.h"

namespace test {

/// A path as absolute path data rounded to three decimals, as in "M0,0 L10,0 Z"; "none" without a path.
inline std::string pathText(const std::optional<platform::Path>& path) {
    if (!path)
        return "none";
    // Adding zero turns a negative zero into a plain one.
    const auto rounded = [](double value) { return platform::formatNumber(std::round(value * 1000) / 1000 + 0.0); };
    std::string text;
    for (const auto [verb, points] : *path) {
        text += "MLQCZ"[static_cast<int>(verb)];
        for (const platform::Point point : points)
            text += rounded(point.x) + "," + rounded(point.y) + " ";
        if (points.empty())
            text += " ";
    }
    return text.substr(0, text.size() - 1);
}

}  // namespace test
