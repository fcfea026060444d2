#pragma once

#include "platform/graphics/Color.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>

// Looks at PDF files through outside programs; a test that uses one starts with SKIP_WITHOUT_TOOL.
namespace test {

/// A rendered page.
struct PageImage {
    int width = 0;
    int height = 0;
    std::string rgb;  ///< Three bytes to a pixel, row by row from the top.

    [[nodiscard]] platform::Color pixel(int x, int y) const;
    /// How many pixels differ from the top left one.
    [[nodiscard]] int inkedPixelCount() const;
};

/// Matches a colour up to the rounding of a renderer that scales an image.
inline testing::Matcher<platform::Color> colorNear(const platform::Color& color) {
    const auto near = [](double component) { return testing::DoubleNear(component, 0.01); };
    return testing::FieldsAre(near(color.red), near(color.green), near(color.blue), near(color.alpha));
}

/// Whether `qpdf` finds the file sound.
[[nodiscard]] bool isSoundPdf(std::string_view pdf);
/// The file with its streams decompressed by `qpdf`, so that its operators can be searched.
[[nodiscard]] std::string expandedPdf(std::string_view pdf);
/// The only page as `pdftoppm` renders it. Throws when there is none, or more than one.
[[nodiscard]] PageImage renderPdf(std::string_view pdf, double pixelsPerMillimeter);

}  // namespace test
