/*
 * Tests the page tab by working its controls and reading the page properties back from the
 * document. Edits go through the editor to the undo manager, while the list of paper sizes comes
 * from settings that all tests in the process share. Tests that add a custom size therefore take
 * it out again before they end.
 */
#include "Penloom/inspector/PageTab.h"

#include "Penloom/document/page/PageSettings.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/MarginField.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/MainLoop.h"
#include "tests/support/PaperPickerHelpers.h"
#include "tests/support/document/SampleDocument.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace penloom {
namespace {

class PageTabTest : public testing::Test {
protected:
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::sampleModel());
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    PageTab tab{editor};
    const DocumentProperties& page() const { return document->model().page; }
};

TEST_F(PageTabTest, ListsEveryStandardSizeWithTheA4PageSelected) {
    // The count is the base for the next test, where one custom size makes it 19.
    EXPECT_EQ(tab.paperSizeBox().count(), 18);
    EXPECT_TRUE(tab.paperSizeBox().currentText().startsWith("A4"));
}

// A size added or removed in the settings is in the list at once, with the page's own size still the one chosen.
TEST_F(PageTabTest, TheListFollowsThePaperSizesOfTheSettings) {
    const auto offers = [&](const char* name) {
        // The list takes up a change of settings by way of the event loop, so events are processed
        // before it is searched.
        QCoreApplication::processEvents();
        return tab.paperSizeBox().findText(name, Qt::MatchStartsWith) != -1;
    };
    PageSettings::setCustomPaperSizes({{platform::Uuid::random(), "Postcard", 105, 148}});
    EXPECT_TRUE(offers("Postcard"));
    EXPECT_EQ(tab.paperSizeBox().count(), 19);
    EXPECT_TRUE(tab.paperSizeBox().currentText().startsWith("A4"));
    PageSettings::setCustomPaperSizes({});
    EXPECT_FALSE(offers("Postcard"));
    EXPECT_EQ(tab.paperSizeBox().count(), 18);
    // Changing the list is not an edit of the page, and keeping A4 chosen while it is rebuilt must
    // not record one.
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(PageTabTest, ALongCustomPaperNameIsShortenedBeforeItsSize) {
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
    PageSettings::setCustomPaperSizes({{platform::Uuid::random(), test::kLongPaperName, 210, 297}});
    document->notifyChanged();
    test::settle();
    PaperSizePicker& picker = tab.paperSizeBox();
    ASSERT_TRUE(test::choosePaper(picker, test::kLongPaperName));
    EXPECT_EQ(page().pageSize.name(), test::kLongPaperName);
    // Narrow enough that the long name cannot be shown in full.
    tab.resize(300, tab.sizeHint().height());
    tab.show();
    QCoreApplication::processEvents();
    test::expectLongPaperNameShortenedBeforeItsSize(picker);
    PageSettings::setCustomPaperSizes({});
}

TEST_F(PageTabTest, EachControlEditsThePageAsOneStepThatUndoShows) {
    const int a3 = tab.paperSizeBox().findText("A3", Qt::MatchStartsWith);
    tab.paperSizeBox().setCurrentIndex(a3);
    // Qt does not emit activated() when code sets the index, so the test emits it as a user's
    // choice would.
    Q_EMIT tab.paperSizeBox().activated(a3);
    EXPECT_EQ(page().pageSize, PaperSize(StandardPaper::a3));
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changePaperSize");

    tab.orientationControl().segment(1)->click();
    EXPECT_EQ(page().orientation, PageOrientation::landscape);

    // Stands in for the colour dialog, which would otherwise wait for a user.
    tab.chooseColor = [](const QColor&) { return std::optional(QColor(16, 32, 48)); };
    tab.colorButton().click();
    // 16, 32 and 48 are 10, 20 and 30 in hexadecimal, and FF is the full opacity a QColor has by
    // default.
    EXPECT_EQ(page().color, "#102030FF");

    QLineEdit& top = tab.marginField(PageTabModel::Side::top).field();
    test::typeInto(top, "25");
    QTest::keyClick(&top, Qt::Key_Return);
    EXPECT_EQ(page().margins.top, 25);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changeMargins");

    undoManager.undo();
    EXPECT_EQ(page().margins.top, 10);
    // Makes the tab refresh in the middle of the undo series. If showing the old margin wrote it
    // back, a new step would upset the undos that follow.
    document->notifyChanged();
    QCoreApplication::processEvents();
    undoManager.undo();
    // The steps come back in reverse: the undo before this one took the colour, this one takes the
    // orientation, and the last takes the paper size.
    undoManager.undo();
    EXPECT_EQ(page().orientation, PageOrientation::portrait);
    undoManager.undo();
    EXPECT_EQ(page().pageSize, PaperSize(StandardPaper::a4));
}

TEST_F(PageTabTest, ResetsRestoreThePaperAndTheMarginsApart) {
    const DocumentProperties defaults = DocumentProperties::fromSettings();
    // Segment 0 is portrait and 1 landscape. Picking the one that is not the default makes sure
    // the reset has something to restore.
    const int other = defaults.orientation == PageOrientation::landscape ? 0 : 1;
    tab.orientationControl().segment(other)->click();
    ASSERT_NE(page().orientation, defaults.orientation);
    test::typeInto(tab.marginField(PageTabModel::Side::left).field(), "30");
    QTest::keyClick(&tab.marginField(PageTabModel::Side::left).field(), Qt::Key_Return);
    tab.resetPaper();
    EXPECT_EQ(page().orientation, defaults.orientation);
    EXPECT_EQ(page().pageSize, defaults.pageSize);
    // Resetting the paper leaves the typed margin alone; only the next call brings it back to 10.
    EXPECT_EQ(page().margins.left, 30);
    tab.resetMargins();
    EXPECT_EQ(page().margins, DocumentMargins::uniform(10));
}

}  // namespace
}  // namespace penloom
