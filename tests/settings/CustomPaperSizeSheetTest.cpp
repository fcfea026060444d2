/*
 * Exercises the dialog that edits one custom paper size: the tests type into its fields, then
 * check the Save button, the problem label and the size given to the callback. PaperSheet opens it
 * on a fixed upright size and records what is saved. The display unit is a global setting that
 * decides how typed numbers are read, so tests that depend on it set it before building the sheet.
 */
#include "Penloom/settings/CustomPaperSizeSheet.h"

#include "Penloom/foundation/AppSettings.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/WidgetHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace penloom {
namespace {

// The fixed identifier lets a saved size be compared as a whole, which also shows that editing
// keeps the identity.
const CustomPaperSize kA4{*platform::Uuid::parse("3A1B2C3D-0000-4000-8000-00000000ABCD"), "Sketch", 210, 297};

struct PaperSheet {
    std::vector<CustomPaperSize> saved;
    // The callback captures this and appends to the list above, which is declared first so that it
    // exists before the dialog and outlives it.
    CustomPaperSizeSheet sheet{"Edit", kA4, [this](const CustomPaperSize& size) { saved.push_back(size); }};
    PaperSheet() { sheet.show(); }
};

TEST(CustomPaperSizeSheetTest, BadSizesKeepSaveOffAndSayWhy) {
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
    struct Case {
        QString width, height, message;
    };
    // The cases sit around the limits of 10 mm and 10 m: 9.9 falls just short and 20000 mm is 20
    // m. NaN needs its own case because every ordered comparison with it is false, so range checks
    // alone would let it through. Four hundred nines exceed the largest double, about 1.8e308, and
    // are reported as not a number instead of as too large.
    const Case cases[] = {
        {"0", "297", "Each side must be at least 10 mm."},
        {"9.9", "297", "Each side must be at least 10 mm."},
        {"-5", "297", "Each side must be at least 10 mm."},
        {"210", "20000", "Each side must be at most 10 m."},
        {"12.5.3", "297", "Enter the width and height as numbers."},
        {"", "297", "Enter the width and height as numbers."},
        {"nan", "297", "Enter the width and height as numbers."},
        {"210", "99999", "Each side must be at most 10 m."},
        {QString(400, '9'), "297", "Enter the width and height as numbers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width.toStdString() + " × " + c.height.toStdString());
        // A new sheet for each case keeps the text and message of the previous one from carrying
        // over.
        PaperSheet s;
        test::typeInto(*s.sheet.widthField(), c.width);
        test::typeInto(*s.sheet.heightField(), c.height);
        EXPECT_FALSE(s.sheet.saveButton()->isEnabled());
        EXPECT_TRUE(s.sheet.problemLabel()->isVisible());
        EXPECT_EQ(s.sheet.problemLabel()->text(), c.message);
        // Qt ignores click() on a disabled button, so the sheet must stay open with nothing saved.
        s.sheet.saveButton()->click();
        EXPECT_TRUE(s.saved.empty());
        EXPECT_TRUE(s.sheet.isVisible());
    }
}

TEST(CustomPaperSizeSheetTest, SaveHandsOverTheSizeUprightAndTrimmedAndCloses) {
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
    PaperSheet s;
    EXPECT_EQ(s.sheet.widthField()->text(), "210.0");
    // The outer spaces must be gone from the saved name.
    test::typeInto(*s.sheet.nameField(), "  Wide  ");
    test::typeInto(*s.sheet.widthField(), "300");
    test::typeInto(*s.sheet.heightField(), "6000");
    ASSERT_TRUE(s.sheet.saveButton()->isEnabled());
    EXPECT_FALSE(s.sheet.problemLabel()->isVisible());
    s.sheet.saveButton()->click();
    ASSERT_EQ(s.saved.size(), 1U);
    EXPECT_EQ(s.saved[0], (CustomPaperSize{kA4.id, "Wide", 300, 5000}));
    EXPECT_FALSE(s.sheet.isVisible());
}

TEST(CustomPaperSizeSheetTest, AnEmptyNameOnlyKeepsSaveOff) {
    PaperSheet s;
    // A name of spaces counts as empty. Unlike a bad size it disables Save without a message.
    test::typeInto(*s.sheet.nameField(), "   ");
    EXPECT_FALSE(s.sheet.saveButton()->isEnabled());
    EXPECT_FALSE(s.sheet.problemLabel()->isVisible());
}

TEST(CustomPaperSizeSheetTest, InchesShowRoundedButAnUntouchedSideKeepsItsMillimetres) {
    AppSettings::setDisplayUnit(LengthUnit::inches);
    PaperSheet s;
    // 210 / 25.4 is 8.2677 and 297 / 25.4 is 11.6929, each shown with two decimals.
    EXPECT_EQ(s.sheet.widthField()->text(), "8.27");
    EXPECT_EQ(s.sheet.heightField()->text(), "11.69");
    EXPECT_THAT(test::visibleTexts(s.sheet), testing::Contains(QString("in")));
    // 0.394 in is 10.0076 mm, just above the smallest allowed side.
    test::typeInto(*s.sheet.widthField(), "0.394");
    s.sheet.saveButton()->click();
    ASSERT_EQ(s.saved.size(), 1U);
    EXPECT_DOUBLE_EQ(s.saved[0].widthMM, 0.394 * 25.4);
    // Reading the shown 11.69 back would give 296.926 mm, so an exact 297 proves that the
    // untouched side was not parsed again from its text.
    EXPECT_EQ(s.saved[0].heightMM, 297);
}

TEST(CustomPaperSizeSheetTest, CancelHandsOverNothing) {
    PaperSheet s;
    test::typeInto(*s.sheet.widthField(), "100");
    // The line edit leaves Escape to its dialog, which rejects, so the valid width typed before is
    // dropped.
    QTest::keyClick(s.sheet.widthField(), Qt::Key_Escape);
    EXPECT_TRUE(s.saved.empty());
    EXPECT_FALSE(s.sheet.isVisible());
}

TEST(CustomPaperSizeSheetTest, ReturnSavesANewSizeOnceItIsValid) {
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
    // A new size opens without a name, so Save starts disabled.
    std::vector<CustomPaperSize> saved;
    CustomPaperSize blank = kA4;
    blank.name.clear();
    CustomPaperSizeSheet sheet("New", blank, [&saved](const CustomPaperSize& size) { saved.push_back(size); });
    sheet.show();
    ASSERT_FALSE(sheet.saveButton()->isEnabled());
    // Save is the default button even while disabled, which is what lets Return in a field trigger
    // it later.
    EXPECT_TRUE(sheet.saveButton()->isDefault());

    sheet.nameField()->setFocus();
    // Return reaches the dialog, but its default button is still disabled, so the sheet neither
    // saves nor closes.
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(sheet.isVisible());

    test::typeInto(*sheet.nameField(), "Sketchbook");
    QTest::keyClick(sheet.nameField(), Qt::Key_Return);
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].name, "Sketchbook");
    // The result tells an accepted sheet from one that was merely closed.
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace penloom
