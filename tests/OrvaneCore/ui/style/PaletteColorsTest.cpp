/*
 * Checks that the dimmed text colour stays readable whatever palette it is derived from. The
 * palette helper builds themes whose placeholder colour may be a poor one, and contrastRatio
 * measures the result against both window and field backgrounds. The last test repeats the
 * measurement on real widgets after the application palette turns dark.
 */
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "tests/support/WidgetHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <gmock/gmock.h>

namespace orvane {
namespace {

/// A palette of text on a window and fields, with the placeholder colour a theme may leave unfit for it.
QPalette palette(QColor text, QColor window, QColor field, QColor placeholder) {
    // The constructor derives every role from the window colour, so the roles under test must be
    // set after it.
    QPalette result(window, window);
    result.setColor(QPalette::WindowText, text);
    result.setColor(QPalette::Text, text);
    result.setColor(QPalette::Window, window);
    result.setColor(QPalette::Base, field);
    result.setColor(QPalette::PlaceholderText, placeholder);
    return result;
}

TEST(PaletteColorsTest, DimmedTextReadsOnTheWindowAndInFieldsOfEveryPalette) {
    struct Case {
        const char* name;
        QPalette palette;
    };
    const Case cases[] = {
        {"light", palette(Qt::black, QColor(0xEFEFEF), Qt::white, QColor(0x80, 0x80, 0x80))},
        {"dark", palette(Qt::white, QColor(0x353535), QColor(0x1B1B1B), QColor(0x3C, 0x3C, 0x3C))},
        {"dark grey text", palette(QColor(0xBBBBBB), QColor(0x2B2B2B), QColor(0x202020), QColor(0x303030))},
        {"light field on dark", palette(QColor(0xEEEEEE), QColor(0x303030), QColor(0x505050), Qt::gray)},
        {"high contrast", palette(Qt::white, Qt::black, Qt::black, Qt::darkGray)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor dimmed = colors::System::secondaryText(c.palette);
        // A translucent colour would blend with its background, and the ratios below would not
        // describe what is seen.
        EXPECT_EQ(dimmed.alpha(), 255);
        // 4.5 is the WCAG minimum for normal text. One colour must reach it on both backgrounds,
        // even where the field is lighter than the window, as 0x505050 on 0x303030.
        EXPECT_GE(contrastRatio(dimmed, c.palette.color(QPalette::Window)), 4.5);
        EXPECT_GE(contrastRatio(dimmed, c.palette.color(QPalette::Base)), 4.5);
        // Still dimmed: less contrast than the text itself.
        EXPECT_LT(contrastRatio(dimmed, c.palette.color(QPalette::Window)),
                  contrastRatio(c.palette.color(QPalette::WindowText), c.palette.color(QPalette::Window)));
    }
}

TEST(PaletteColorsTest, ContrastRatioFollowsTheGuidelines) {
    // Black on white is (1 + 0.05) / (0 + 0.05) = 21, and swapping the two must not change it.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21, 1e-9);
    // A grey that falls just short of 4.5, so a rough luminance formula would show here.
    EXPECT_NEAR(contrastRatio(QColor(0x777777), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::red, Qt::red), 1, 1e-9);
}

TEST(PaletteColorsTest, DimmedLabelsAndPlaceholdersFollowADarkPalette) {
    QWidget window;
    auto* label = new QLabel("No file chosen", &window);
    setSecondaryForeground(*label);
    auto* field = new QLineEdit(&window);
    field->setPlaceholderText("Search patterns");
    setSecondaryPlaceholder(*field);
    const auto labelColor = [label] { return label->palette().color(label->foregroundRole()); };
    const auto placeholderColor = [field] { return field->palette().color(QPalette::PlaceholderText); };

    // Both colours were set under the earlier palette; the widgets must pick up new ones with no
    // further call.
    const test::ScopedDarkPalette dark;
    const QPalette& palette = QApplication::palette();
    EXPECT_GE(contrastRatio(labelColor(), palette.color(QPalette::Window)), 4.5);
    EXPECT_GE(contrastRatio(placeholderColor(), palette.color(QPalette::Base)), 4.5);
    EXPECT_EQ(labelColor(), colors::System::secondaryText(palette));
}

}  // namespace
}  // namespace orvane
