/*
 * Tests the sheet with the paper, stroke and font defaults by clicking its rows, pickers and
 * buttons and reading the outcome from the static settings classes. The fixture builds a visible
 * sheet for each test, and the helpers find a list row by its text or the one dialog open on top.
 * Custom sizes and fonts go the whole way: add dialog, new row, default picker, stored settings
 * and, for fonts, the file on disk. Those settings live outside the sheet, so a change can outlast
 * the sheet that made it.
 */
#include "Penloom/settings/OutputOptionsSheet.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "Penloom/document/page/PageSettings.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/inspector/TristateCheckbox.h"
#include "Penloom/settings/CustomFontSheet.h"
#include "Penloom/settings/CustomPaperSizeSheet.h"
#include "Penloom/settings/OutputOptionsSegments.h"
#include "Penloom/settings/SettingsRows.h"
#include "Penloom/text/catalog/StrokeFontSettings.h"
#include "Penloom/widgets/PaperSizePicker.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "platform/system/Directories.h"
#include "platform/system/Files.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/inspector/SectionHeaderRooms.h"
#include "tests/support/PaperPickerHelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>

namespace penloom {
namespace {

namespace fs = std::filesystem;

// The single glyph is enough for the add dialog to accept the file and enable Save.
const std::string kSvgFont = R"(<svg><font horiz-adv-x="50"><font-face units-per-em="100" ascent="80" descent="-20"/>)"
                          R"(<glyph unicode="a" horiz-adv-x="40" d="M0 0 H40 V50"/></font></svg>)";

// Throws when no row has the text, so that the test fails with the missing name instead of
// following a null pointer. Rows are found by their full label, including the size and unit for
// paper, so a row whose text has changed must be looked up again.
ToggleRow& row(ToggleList& list, const QString& text) {
    ToggleRow* found = list.row(text);
    if (found == nullptr)
        throw std::runtime_error("no row " + text.toStdString());
    return *found;
}

// Finds the one visible dialog of the given type below the owner. Closed dialogs may still exist
// as children, so hidden ones are dropped first. None or several left is an error, since the
// caller could not know which one it got.
template <typename Sheet>
Sheet& openSheet(QWidget& owner) {
    auto sheets = owner.findChildren<Sheet*>();
    sheets.removeIf([](Sheet* sheet) { return !sheet->isVisible(); });
    if (sheets.size() != 1)
        throw std::runtime_error("no open sheet");
    return *sheets[0];
}

class OutputOptionsTest : public testing::Test {
protected:
    void SetUp() override {
        // The unit comes first because the tests look rows up by labels such as "A4 (210 × 297
        // mm)".
        AppSettings::setDisplayUnit(LengthUnit::millimeters);
        sheet = std::make_unique<OutputOptionsSheet>();
        sheet->show();
    }
    std::unique_ptr<OutputOptionsSheet> sheet;
};

// The headers of the segments stand as far below the controls above them as those of the inspector.
TEST_F(OutputOptionsTest, EveryHeaderStandsOneSpacingBelowTheControlsAboveIt) {
    for (int segment = 0; segment < 3; ++segment) {
        SCOPED_TRACE(segment);
        sheet->showSegment(segment);
        // Lets pending layout work finish, as the distances are measured from the positions of the
        // widgets.
        QCoreApplication::processEvents();
        // The three segments have different types, so each is cast to the common base for the
        // conditional to compile.
        const QWidget* shown = segment == 0   ? static_cast<QWidget*>(&sheet->paper())
                               : segment == 1 ? static_cast<QWidget*>(&sheet->stroke())
                                              : static_cast<QWidget*>(&sheet->fonts());
        const std::vector<std::pair<std::string, int>> rooms = test::roomAboveSectionHeaders(*shown);
        // Checking the count keeps the loop below from passing on an empty list. The stroke
        // segment does have a header, as its reset test shows, but with no controls above it there
        // is nothing to measure.
        EXPECT_EQ(rooms.size(), segment == 1 ? 0U : segment == 0 ? 2U : 1U);
        for (const auto& [title, room] : rooms)
            EXPECT_EQ(room, kSectionHeaderSpacing) << title;
    }
}

TEST_F(OutputOptionsTest, GroupSwitchesTurnWholeGroupsOnAndOffAndDoneNeedsAPaperSize) {
    ToggleList& sizes = sheet->paper().sizes();
    ToggleRow& metric = row(sizes, "Metric");
    EXPECT_EQ(metric.checkbox()->state(), TristateState::on);
    ToggleRow& a4 = row(sizes, "A4 (210 × 297 mm)");
    a4.checkbox()->click();
    // One size off and the others still on leaves the group mixed.
    EXPECT_EQ(metric.checkbox()->state(), TristateState::mixed);
    // Updated in place: the same row, so that its switch keeps the focus.
    EXPECT_EQ(sizes.row("A4 (210 × 297 mm)"), &a4);
    EXPECT_EQ(a4.checkbox()->state(), TristateState::off);
    // A size that is switched off can no longer be the default, so the picker has moved to another
    // one.
    EXPECT_NE(sheet->paper().defaultPaperPicker()->currentText(), "A4 (210 × 297 mm)");

    // From mixed, a click turns the whole group on, and only the next one turns it off. That is
    // why two clicks are needed here.
    metric.checkbox()->click();
    EXPECT_EQ(metric.checkbox()->state(), TristateState::on);
    metric.checkbox()->click();
    EXPECT_EQ(metric.checkbox()->state(), TristateState::off);
    // Done stays available while the imperial sizes are on. Switching these off too leaves no
    // size, so the picker is empty and Done is disabled.
    EXPECT_TRUE(sheet->doneButton()->isEnabled());
    row(sizes, "Imperial").checkbox()->click();
    EXPECT_FALSE(sheet->doneButton()->isEnabled());
    EXPECT_EQ(sheet->paper().defaultPaperPicker()->count(), 0);

    // A click on a standard size's row switches it too.
    ToggleRow& letter = *sizes.rows()[14];
    ASSERT_TRUE(letter.label()->text().startsWith("Letter ("));
    // The click goes to the row itself, four pixels inside its right edge and at half its height,
    // instead of to its checkbox.
    QTest::mouseClick(&letter, Qt::LeftButton, {}, QPoint(letter.width() - 4, letter.height() / 2));
    EXPECT_TRUE(sheet->doneButton()->isEnabled());
    // As the only size switched on, it also becomes the default.
    EXPECT_EQ(sheet->paper().defaultPaperPicker()->currentText(), letter.label()->text());
}

TEST_F(OutputOptionsTest, ACustomPaperSizeIsAddedEditedUsedAndRemoved) {
    sheet->paper().addButton()->click();
    auto& add = openSheet<CustomPaperSizeSheet>(sheet->paper());
    EXPECT_EQ(add.windowTitle(), "Add Paper Size");
    EXPECT_EQ(add.nameField()->text(), "Custom Size 1");
    // The sides are typed as 500 by 400, but the row found below reads 400 × 500: the size is
    // stored upright with the shorter side as its width.
    test::typeInto(*add.widthField(), "500");
    test::typeInto(*add.heightField(), "400");
    add.saveButton()->click();

    ToggleRow& custom = row(sheet->paper().sizes(), "Custom Size 1 (400 × 500 mm)");
    ASSERT_NE(custom.editButton(), nullptr);
    EXPECT_EQ(custom.checkbox()->state(), TristateState::on);
    QComboBox& picker = *sheet->paper().defaultPaperPicker();
    const int index = picker.findText("Custom Size 1 (400 × 500 mm)");
    ASSERT_GE(index, 0);
    picker.setCurrentIndex(index);
    // Selecting by code does not emit activated, the signal for a choice by the user, so it is
    // sent by hand to get the default stored.
    Q_EMIT picker.activated(index);
    EXPECT_TRUE(PageSettings::defaultPaperSizeIdentifier().isCustom());

    custom.editButton()->click();
    auto& edit = openSheet<CustomPaperSizeSheet>(sheet->paper());
    test::typeInto(*edit.nameField(), "Poster");
    edit.saveButton()->click();
    // The new name changes the label, so the row is looked up again instead of reusing the earlier
    // reference.
    ToggleRow& poster = row(sheet->paper().sizes(), "Poster (400 × 500 mm)");
    // Still one size: the edit replaced the entry and did not add a second.
    EXPECT_EQ(PageSettings::customPaperSizes().size(), 1U);

    // The size being deleted is the current default, so the default must fall back to a size that
    // is not custom.
    poster.deleteButton()->click();
    EXPECT_TRUE(PageSettings::customPaperSizes().empty());
    EXPECT_FALSE(PageSettings::defaultPaperSizeIdentifier().isCustom());
    EXPECT_EQ(sheet->paper().sizes().row("Poster (400 × 500 mm)"), nullptr);
}

TEST_F(OutputOptionsTest, TheDefaultPaperPickerShortensALongNameBeforeItsSize) {
    // The size is set behind the back of the open sheet, whose picker must offer it without being
    // reopened.
    PageSettings::setCustomPaperSizes({{platform::Uuid::random(), test::kLongPaperName, 210, 297}});
    PaperSizePicker& picker = *sheet->paper().defaultPaperPicker();
    ASSERT_TRUE(test::choosePaper(picker, test::kLongPaperName));
    // At its minimum width the sheet leaves the picker too little room for the long name, which
    // forces the shortening.
    sheet->resize(sheet->minimumWidth(), sheet->height());
    QCoreApplication::processEvents();
    test::expectLongPaperNameShortenedBeforeItsSize(picker);
    // The stored size would outlive this sheet, so it is removed again.
    PageSettings::setCustomPaperSizes({});
}

TEST_F(OutputOptionsTest, PageDefaultsAreStoredAndReset) {
    PaperSegment& paper = sheet->paper();
    // Portrait differs from the landscape default expected after the reset, so both steps change
    // the value.
    paper.orientationPicker()->segment(0)->click();
    EXPECT_EQ(PageSettings::defaultOrientation(), PageOrientation::portrait);
    // Stands in for the colour dialog and returns opaque red, which is stored with its alpha as
    // the last two digits.
    paper.chooseColor = [](const QColor&, QWidget*) { return std::optional(QColor(255, 0, 0)); };
    paper.colorButton()->click();
    EXPECT_EQ(AppSettings::defaultPageColor(), "#FF0000FF");
    test::typeInto(paper.margin(0).control().field(), "25");
    // Return commits the number typed into the margin field.
    QTest::keyClick(&paper.margin(0).control().field(), Qt::Key_Return);
    EXPECT_EQ(PageSettings::defaultMargins().top, 25);

    // Pressing the reset button of each section means the test need not know which one holds which
    // default.
    for (auto* header : paper.findChildren<ResettableSectionHeader*>())
        header->resetButton()->click();
    EXPECT_EQ(PageSettings::defaultOrientation(), PageOrientation::landscape);
    EXPECT_EQ(AppSettings::defaultPageColor(), "#FFFFFF");
    EXPECT_EQ(PageSettings::defaultMargins().top, 10);
}

TEST_F(OutputOptionsTest, StrokeDefaultsAreStoredAndReset) {
    sheet->segmentPicker()->segment(1)->click();
    EXPECT_EQ(sheet->currentSegment(), 1);
    StrokeSegment& stroke = sheet->stroke();
    stroke.chooseColor = [](const QColor&, QWidget*) { return std::optional(QColor(0, 0, 255)); };
    stroke.colorButton()->click();
    EXPECT_EQ(AppSettings::defaultStrokeColor(), "#0000FFFF");
    test::typeInto(stroke.width().control().field(), "9");
    QTest::keyClick(&stroke.width().control().field(), Qt::Key_Return);
    // The typed 9 is stored as 3.0, so a width that is too large is limited and not refused.
    EXPECT_EQ(AppSettings::defaultStrokeWidthMM(), 3.0);

    stroke.findChild<ResettableSectionHeader*>()->resetButton()->click();
    EXPECT_EQ(AppSettings::defaultStrokeWidthMM(), 0.5);
    EXPECT_EQ(AppSettings::defaultStrokeColor(), "#1A1A1AFF");
}

TEST_F(OutputOptionsTest, ACustomFontIsAddedOfferedAndDeletedWithItsFile) {
    sheet->showSegment(2);
    FontSegment& fonts = sheet->fonts();
    const fs::path source = platform::Directories::support().parent_path() / "mine.svg";
    platform::writeFileAtomically(source, kSvgFont);
    fonts.addButton()->click();
    auto& add = openSheet<CustomFontSheet>(fonts);
    // Set after the add dialog is open and before its button is clicked, so no real file panel is
    // needed.
    add.chooseFile = [&] { return std::optional(source); };
    add.chooseButton()->click();
    add.saveButton()->click();

    ASSERT_EQ(StrokeFontSettings::customStrokeFonts().size(), 1U);
    // A copy, because deleting the font empties the stored list while its name and file name are
    // still needed. No name was typed, so the test uses the one the dialog supplied.
    const CustomStrokeFont stored = StrokeFontSettings::customStrokeFonts()[0];
    const fs::path copy = *CustomStrokeFont::fontsDirectory() / stored.fileName;
    EXPECT_TRUE(fs::exists(copy));
    ToggleRow& mine = row(fonts.fonts(), QString::fromStdString(stored.name));
    EXPECT_GE(fonts.defaultFontPicker()->findText(QString::fromStdString(stored.name)), 0);

    // Switching the font off removes it from the picker but keeps it stored. Doing so before the
    // deletion gives the check for disabled fonts its meaning: deleting must clear that entry as
    // well as the font and its copied file.
    mine.checkbox()->click();
    EXPECT_EQ(fonts.defaultFontPicker()->findText(QString::fromStdString(stored.name)), -1);
    mine.deleteButton()->click();
    EXPECT_TRUE(StrokeFontSettings::customStrokeFonts().empty());
    EXPECT_TRUE(StrokeFontSettings::disabledStrokeFonts().empty());
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(OutputOptionsTest, DisablingEveryFontDisablesDone) {
    sheet->showSegment(2);
    // Group rows are told apart by their bold label and the lack of an edit button. Only groups
    // that are fully on are clicked, since a click on one that is off would turn it on.
    for (ToggleRow* group : sheet->fonts().fonts().rows())
        if (group->checkbox()->state() == TristateState::on && group->editButton() == nullptr &&
            group->label()->font().bold())
            group->checkbox()->click();
    EXPECT_FALSE(sheet->doneButton()->isEnabled());
    EXPECT_EQ(sheet->fonts().defaultFontPicker()->count(), 0);
    // Resetting the section switches fonts on again, which is enough to make Done available.
    sheet->fonts().findChild<ResettableSectionHeader*>()->resetButton()->click();
    EXPECT_TRUE(sheet->doneButton()->isEnabled());
}

}  // namespace
}  // namespace penloom
