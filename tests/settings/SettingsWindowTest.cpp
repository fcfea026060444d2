#include "Penloom/settings/SettingsWindow.h"

#include "OrvaneCore/utilities/updates/DummyUpdateService.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/settings/AppUpdateSettingsPage.h"
#include "Penloom/settings/GeneralSettingsPage.h"
#include "Penloom/settings/OutputOptionsSheet.h"
#include "Penloom/settings/PlotServerSettingsPane.h"
#include "platform/system/InMemorySecretStore.h"
#include "tests/support/LockedSecretStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace penloom {
namespace {

// Picks an entry as a user would: setCurrentIndex alone does not emit activated, which Qt reserves
// for choices made by the user.
void choose(QComboBox& picker, int index) {
    picker.setCurrentIndex(index);
    Q_EMIT picker.activated(index);
}

TEST(SettingsWindowTest, OpensOnTheGeneralPageSizedToItsContent) {
    orvane::DummyUpdateService updates(true, true, false);
    SettingsWindow window(updates);
    window.show();
    EXPECT_EQ(window.currentTab(), SettingsWindow::Tab::output);
    EXPECT_EQ(window.tabs()->count(), 3);
    EXPECT_GE(window.width(), 640);
    // The window takes its size hint but is at least 640 wide, with no minimum height. A hint of
    // 500 × 420 would give 640 × 420.
    EXPECT_EQ(window.size(), window.sizeHint().expandedTo({640, 0}));
    EXPECT_EQ(window.windowTitle(), "Settings");
}

TEST(SettingsWindowTest, GrowsWithThePlotServerStatusSoThatItsHeaderStaysInView) {
    // A store that refuses to save makes the pane show its error label, the extra content the
    // window has to grow for.
    platform::SecretStore::setShared(std::make_unique<test::LockedSecretStore>());
    orvane::DummyUpdateService updates(true, true, false);
    SettingsWindow window(updates);
    window.show();
    window.showTab(SettingsWindow::Tab::plotServer);
    // Measured after the tab switch, so that only the new label can account for the growth.
    const int before = window.height();
    QTest::keyClicks(window.plotServer().apiKeyField(), "k");
    ASSERT_TRUE(window.plotServer().keyErrorLabel()->isVisible());
    // Layout changes are handled through posted events, and the second pass picks up what was
    // posted during the first.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(window.height(), before);
    // The page needs no scrolling, so its header is in view.
    const auto* page = qobject_cast<QScrollArea*>(window.tabs()->currentWidget());
    ASSERT_NE(page, nullptr);
    // A scroll bar with a maximum of 0 has no range, meaning the whole page fits.
    EXPECT_EQ(page->verticalScrollBar()->maximum(), 0);
    // The store is shared by the process, so the refusing one is replaced before later tests use
    // it.
    platform::SecretStore::setShared(std::make_unique<platform::InMemorySecretStore>());
}

TEST(SettingsWindowTest, TheUnitAndResolutionAreStoredWhenPicked) {
    orvane::DummyUpdateService updates(true, true, false);
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
    SettingsWindow window(updates);
    QComboBox& unit = *window.general().unitPicker();
    QComboBox& resolution = *window.general().resolutionPicker();
    // The unit entries run millimetres, centimetres, inches, so index 0 is the unit set above and
    // index 2 below picks inches.
    EXPECT_EQ(unit.currentIndex(), 0);
    EXPECT_EQ(resolution.currentIndex(), 1);
    EXPECT_EQ(resolution.count(), 5);
    EXPECT_EQ(resolution.itemText(0), "Ultra Fine (0.025 mm)");

    choose(unit, 2);
    EXPECT_EQ(AppSettings::displayUnit(), LengthUnit::inches);
    // Tries the last and the first of the five entries, which are 0.5 mm and 0.025 mm.
    for (const auto& [index, value] : {std::pair{4, 0.5}, std::pair{0, 0.025}}) {
        choose(resolution, index);
        EXPECT_EQ(AppSettings::exportResolutionMM(), value);
    }
    // Another page that changes the unit shows here at once.
    AppSettings::setDisplayUnit(LengthUnit::centimeters);
    EXPECT_EQ(unit.currentIndex(), 1);

    // 0.3 matches no entry. The picker then shows no selection instead of the nearest one, and
    // opening the window must not overwrite the stored value.
    AppSettings::setExportResolutionMM(0.3);
    SettingsWindow reopened(updates);
    EXPECT_EQ(reopened.general().resolutionPicker()->currentIndex(), -1);
    EXPECT_EQ(AppSettings::exportResolutionMM(), 0.3);
}

TEST(SettingsWindowTest, TheButtonsOpenTheOutputOptionsAndThePlotServerPage) {
    orvane::DummyUpdateService updates(true, true, false);
    SettingsWindow window(updates);
    window.show();
    window.general().outputOptionsButton()->click();
    // The sheet is a child of the window, which is how it can be found after the click.
    auto* sheet = window.findChild<OutputOptionsSheet*>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->currentSegment(), 0);
    sheet->close();

    window.general().plotServerButton()->click();
    EXPECT_EQ(window.currentTab(), SettingsWindow::Tab::plotServer);
}

TEST(SettingsWindowTest, TheUpdatePageWritesTheCheckSwitchAndOffersNoDownloads) {
    // The second argument is the stored switch for checking and the third the one for downloading,
    // so the test starts with checks off and downloads on.
    orvane::DummyUpdateService updates(true, false, true);
    SettingsWindow window(updates);
    window.show();
    window.showTab(SettingsWindow::Tab::appUpdate);
    QCheckBox& checks = *window.appUpdate().checksToggle();
    QCheckBox& downloads = *window.appUpdate().downloadsToggle();
    EXPECT_FALSE(checks.isChecked());
    // Nothing downloads updates, so the switch says so instead of promising it; the stored value stays.
    EXPECT_FALSE(downloads.isChecked());
    EXPECT_FALSE(downloads.isEnabled());
    EXPECT_TRUE(window.appUpdate().downloadsNote()->isVisible());
    EXPECT_THAT(window.appUpdate().downloadsNote()->text().toStdString(),
                testing::HasSubstr("does not download updates"));

    checks.click();
    EXPECT_TRUE(updates.automaticallyChecksForUpdates());
    // Turning the checks on must not make the download switch available.
    EXPECT_FALSE(downloads.isEnabled());
    checks.click();
    EXPECT_FALSE(updates.automaticallyChecksForUpdates());
    // The stored value is still true although its switch is shown unchecked, so the page never
    // wrote back what it displays.
    EXPECT_TRUE(updates.automaticallyDownloadsUpdates());
}

}  // namespace
}  // namespace penloom
