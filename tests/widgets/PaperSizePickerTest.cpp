/*
 * Checks that `PaperSizePicker::elided` cuts a label's name and keeps its size while there is
 * room, and that a closed picker shows text cut this way while its item stays whole.
 */
#include "Penloom/widgets/PaperSizePicker.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace penloom {
namespace {

// The leading space belongs to the size, so `endsWith(kSize)` also checks that the gap after the
// name survives.
const QString kSize = QStringLiteral(" (210 × 297 mm)");
const QString kLongName = QStringLiteral("Hahnemühle cold-pressed watercolour block, studio batch");

TEST(PaperSizePickerTest, ANarrowPickerShortensTheNameAndKeepsTheSize) {
    const QFontMetrics metrics(QApplication::font());
    const int sizeWidth = metrics.horizontalAdvance(kSize);
    struct Case {
        const char* name;
        QString label;
        int width;
        bool keepsSize;
    };
    // Widths are built from measured text so that they suit whatever font is in use. "room for a
    // letter" leaves the size, one letter and the ellipsis, with two pixels to spare for parts
    // measured separately. `keepsSize` matters only where the label is cut.
    const Case cases[] = {
        {"wide enough", "A4" + kSize, metrics.horizontalAdvance("A4" + kSize), true},
        {"long name", kLongName + kSize, sizeWidth + metrics.horizontalAdvance("Hahnemühle cold"), true},
        {"room for a letter", kLongName + kSize, sizeWidth + metrics.horizontalAdvance("H…") + 2, true},
        {"no room for the size", kLongName + kSize, sizeWidth / 2, false},
        {"no size", kLongName, metrics.horizontalAdvance("Hahnemühle"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = PaperSizePicker::elided(c.label, metrics, c.width);
        EXPECT_LE(metrics.horizontalAdvance(shown), c.width) << shown.toStdString();
        // An uncut label has passed once its width has. "A4" has exactly the room it needs and
        // must end here: a cut version would fail the test for a leading "H".
        if (shown == c.label)
            continue;
        EXPECT_TRUE(shown.contains(u'…')) << shown.toStdString();
        EXPECT_EQ(shown.endsWith(kSize), c.keepsSize) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(u'H')) << shown.toStdString();
    }
    EXPECT_EQ(PaperSizePicker::elided("A4" + kSize, metrics, 1000).toStdString(), ("A4" + kSize).toStdString());
}

TEST(PaperSizePickerTest, TheClosedPickerShowsTheSizeOfALongName) {
    PaperSizePicker picker;
    picker.addItem("A4" + kSize);
    picker.addItem(kLongName + kSize);
    picker.setCurrentIndex(1);
    // Room for a standard size's label beside the arrow, not for the long name.
    const QFontMetrics metrics(picker.font());
    // The extra 80 pixels are for the arrow and frame. The picker is not shown, so `shownText()`
    // has to work from its size alone.
    picker.resize(metrics.horizontalAdvance("A4" + kSize) + 80, picker.sizeHint().height());
    const QString shown = picker.shownText();
    EXPECT_TRUE(shown.endsWith(kSize)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u'…')) << shown.toStdString();
    // Shortening affects the display only: code that reads `currentText()` still gets the full
    // name.
    EXPECT_EQ(picker.currentText().toStdString(), (kLongName + kSize).toStdString());

    // At the same width, going back to the short label must bring it up whole, with nothing left
    // of the earlier cut.
    picker.setCurrentIndex(0);
    EXPECT_EQ(picker.shownText().toStdString(), ("A4" + kSize).toStdString());
}

}  // namespace
}  // namespace penloom
