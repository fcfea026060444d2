/*
 * Launches a whole PenloomApp and checks when its welcome window appears, how it lists recent
 * documents and presets, and what closes it. Settings and recent documents are stored before
 * launch(), which is when they take effect; the tests then click the real widgets and look at
 * app.windows() for the result. Because most actions close the welcome window, the tests ask
 * shownWelcome() again after them. The layout tests process events without waiting for drawn
 * presets and compare sizes and positions of the widgets.
 */
#include "Penloom/app/PenloomApp.h"
#include "Penloom/app/welcome/RecentDocumentButton.h"
#include "Penloom/app/welcome/RecentFilesSection.h"
#include "Penloom/browser/PatternBrowserCard.h"
#include "Penloom/browser/PatternBrowserThumbnail.h"
#include "Penloom/browser/PatternBrowserView.h"
#include "Penloom/document/session/RecentDocuments.h"
#include "Penloom/foundation/AppSettings.h"
#include "platform/graphics/PdfContext.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "platform/system/UserDefaults.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTest>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace penloom {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class WelcomeWindowTest : public testing::Test {
protected:
    // One round may post work that only the next can handle, so events and background work are
    // given three turns. Tests that open a document call this before they look at the outcome.
    static void pump() {
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
            test::settle();
        }
    }

    /// Lays the windows out, without waiting for the presets' thumbnails to be drawn.
    static void layOut() {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }

    /// A saved document whose thumbnail is a blank page of that size in points.
    fs::path savedPackage(const std::string& name, platform::Size page) const {
        // The save has ended before the thumbnail is written, so the page made here is the last
        // one put under that name. The size passed in alone decides the shape of the tile in the
        // recent documents.
        const fs::path package = folder / name;
        test::saveAndWait(*PenloomDocument::create(test::modelWith({test::patternLayer()})), package);
        platform::PdfContext pdf(page);
        platform::writeFileAtomically(package / "thumbnail.pdf", pdf.finish());
        return package;
    }

    /// The welcome window when it is open and shown.
    [[nodiscard]] WelcomeWindow* shownWelcome() {
        // Null stands both for a window that does not exist and for one that is hidden, so the
        // tests can use one check for "closed".
        WelcomeWindow* welcome = app.appWindows().welcome();
        return welcome && welcome->isVisible() ? welcome : nullptr;
    }

    // The order of these members matters: folder is computed from temporary, and the app, declared
    // last, is destroyed first, while the directory still exists. The canonical path has its
    // symbolic links resolved, so that paths reported by the app can be compared with those built
    // here.
    const platform::TemporaryDirectory temporary;
    const fs::path folder = fs::canonical(temporary.path());
    PenloomApp app;
};

TEST_F(WelcomeWindowTest, LaunchShowsTheWelcomeWindowInsteadOfAnUntitledDocument) {
    app.launch({});
    WelcomeWindow* welcome = shownWelcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(app.windows().empty());
    EXPECT_EQ(welcome->windowTitle(), "Welcome to Penloom");
    // At least the minimum size, or as much of it as the screen holds.
    const QSize frame = welcome->frameGeometry().size() - welcome->size();
    const QSize room = welcome->screen()->availableSize() - frame;
    // boundedTo() takes the smaller value for width and height separately, so a screen that is
    // only too low must still grant the full minimum width.
    const QSize least = WelcomeWindow::kMinimumSize.boundedTo(room);
    EXPECT_GE(welcome->minimumWidth(), least.width());
    EXPECT_GE(welcome->minimumHeight(), least.height());
    EXPECT_GE(welcome->width(), least.width());
    EXPECT_GE(welcome->height(), least.height());
    EXPECT_FALSE(welcome->dontShowOnLaunch().isChecked());
    // Nothing has been noted as recent in this test, so the note stands in place of the row of
    // tiles.
    EXPECT_TRUE(welcome->recentFiles().emptyNote().isVisible());
    EXPECT_FALSE(welcome->recentFiles().row().isVisible());
    EXPECT_FALSE(welcome->browser().cards().empty());

    // The checkbox is stored at once and decides the next launch.
    welcome->dontShowOnLaunch().click();
    // The stored value is the opposite of the checkbox: ticking "don't show" stores false. It is
    // read without processing events, since the click must write it at once.
    EXPECT_EQ(platform::UserDefaults::standard().get<bool>("app.welcomeWindowShowOnLaunch"), false);
    // A second app in the same process reads the same stored defaults and so plays the part of the
    // next launch. With the welcome window off, it opens one document window instead.
    PenloomApp next;
    next.launch({});
    EXPECT_EQ(next.appWindows().welcome(), nullptr);
    EXPECT_EQ(next.windows().size(), 1U);
}

TEST_F(WelcomeWindowTest, TheWindowMenuBringsItBackOnceWhateverTheSetting) {
    AppSettings::setWelcomeWindowShowOnLaunch(false);
    app.launch({});
    ASSERT_EQ(app.windows().size(), 1U);
    EXPECT_EQ(shownWelcome(), nullptr);
    // The item is looked up by object name in a document window, which is why this test needs a
    // launch that opens one.
    QAction* item = app.windows()[0]->findChild<QAction*>("Welcome.menuItem");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_0));
    item->trigger();
    WelcomeWindow* welcome = shownWelcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->dontShowOnLaunch().isChecked());
    // The second trigger must reuse the window: the pointer stays the same, and the list of
    // top-level widgets holds it once.
    item->trigger();
    EXPECT_EQ(shownWelcome(), welcome);
    EXPECT_EQ(QApplication::topLevelWidgets().count(welcome), 1);
}

TEST_F(WelcomeWindowTest, NewDocumentOpensOneUntitledDocumentAndClosesTheWindow) {
    app.launch({});
    ASSERT_NE(shownWelcome(), nullptr);
    shownWelcome()->newDocumentButton().click();
    EXPECT_EQ(app.windows().size(), 1U);
    // A document that has never been saved has no path.
    EXPECT_FALSE(app.windows()[0]->session().path());
    EXPECT_EQ(shownWelcome(), nullptr);
}

TEST_F(WelcomeWindowTest, APresetPickOpensADocumentOfThatPresetAndClosesTheWindow) {
    app.launch({});
    ASSERT_NE(shownWelcome(), nullptr);
    PatternBrowserCard* spiral = nullptr;
    for (PatternBrowserCard* card : shownWelcome()->browser().cards())
        if (card->kind() == PatternKind::spiral)
            spiral = card;
    ASSERT_NE(spiral, nullptr);
    // Thumbnails are counted from zero, so the third one must give a layer with presetIndex() 2.
    spiral->thumbnails()[2]->click();
    EXPECT_EQ(shownWelcome(), nullptr);
    ASSERT_EQ(app.windows().size(), 1U);
    const auto& layers = app.windows()[0]->session().document()->model().layers;
    ASSERT_EQ(layers.size(), 1U);
    EXPECT_EQ(layers[0]->body().pattern()->kind, PatternKind::spiral);
    EXPECT_EQ(layers[0]->presetIndex(), 2);

    // The next new document is of the kind picked last, at its first preset.
    DocumentWindow& next = app.newDocument();
    const LayerPtr& first = next.session().document()->model().layers.at(0);
    EXPECT_EQ(first->body().pattern()->kind, PatternKind::spiral);
    EXPECT_EQ(first->presetIndex(), 0);
}

TEST_F(WelcomeWindowTest, RecentDocumentsShowTheirPagesAndOpenOnAClick) {
    const fs::path tall = savedPackage("Tall.penloom", {595, 842});
    const fs::path wide = savedPackage("Wide v1.2.penloom", {842, 595});
    const fs::path bare = savedPackage("Bare.penloom", {100, 100});
    // Without its thumbnail this package tests the fallback. Its page was square, so the 140 × 99
    // expected of its tile below cannot come from the page.
    fs::remove(bare / "thumbnail.pdf");
    // The latest noted document comes first, so noting bare, wide and tall gives tiles in the
    // order tall, wide, bare.
    for (const fs::path& package : {bare, wide, tall})
        RecentDocuments::note(package);
    app.launch({});
    ASSERT_NE(shownWelcome(), nullptr);
    RecentFilesSection& recent = shownWelcome()->recentFiles();
    EXPECT_FALSE(recent.emptyNote().isVisible());
    EXPECT_TRUE(recent.row().isVisible());
    const std::vector<RecentDocumentButton*> tiles = recent.tiles();
    ASSERT_EQ(tiles.size(), 3U);
    EXPECT_EQ(tiles[0]->package(), tall);
    // Only the package extension is dropped from the name; the dot in "v1.2" must not be taken for
    // the start of one.
    EXPECT_EQ(tiles[1]->text(), "Wide v1.2");
    EXPECT_EQ(tiles[1]->toolTip().toStdString(), wide.string());

    EXPECT_TRUE(tiles[0]->hasThumbnail());
    // The longer side of the page is scaled to 140 points and the other follows: 595 × 140 / 842
    // is 98.9, rounded to 99. The wide page gives the same numbers the other way round.
    EXPECT_EQ(tiles[0]->thumbnailAreaSize(), QSize(99, 140));
    EXPECT_TRUE(tiles[1]->hasThumbnail());
    EXPECT_EQ(tiles[1]->thumbnailAreaSize(), QSize(140, 99));
    EXPECT_FALSE(tiles[2]->hasThumbnail());
    EXPECT_EQ(tiles[2]->thumbnailAreaSize(), QSize(140, 99));
    // One row height for all; each name as wide as its thumbnail.
    EXPECT_EQ(tiles[0]->sizeHint().height(), tiles[1]->sizeHint().height());
    EXPECT_EQ(tiles[0]->sizeHint().width(), 99);

    tiles[1]->click();
    pump();
    EXPECT_EQ(shownWelcome(), nullptr);
    ASSERT_EQ(app.windows().size(), 1U);
    EXPECT_EQ(app.windows()[0]->session().path(), wide);
}

// A tall page's tile is 99 points wide, too narrow for these names: they are cut short in the middle and keep the ends
// that tell them apart.
TEST_F(WelcomeWindowTest, RecentDocumentsNamedAlikeKeepTheEndsThatTellThemApart) {
    for (const char* name : {"recent-document-of-the-studio-1.penloom", "recent-document-of-the-studio-2.penloom",
                             "recent-document-of-the-studio-3.penloom"})
        RecentDocuments::note(savedPackage(name, {595, 842}));
    app.launch({});
    ASSERT_NE(shownWelcome(), nullptr);
    layOut();
    const std::vector<RecentDocumentButton*> tiles = shownWelcome()->recentFiles().tiles();
    ASSERT_EQ(tiles.size(), 3U);
    std::set<QString> shown;
    for (const RecentDocumentButton* tile : tiles) {
        SCOPED_TRACE(tile->text().toStdString());
        const QString name = tile->shownName();
        // text() keeps the full name, while shownName() is the shortened form. If they were equal,
        // the name would have fitted and the checks below would prove nothing about cutting.
        EXPECT_NE(name, tile->text());
        EXPECT_TRUE(name.startsWith("rec")) << name.toStdString();
        // For the first document the last three characters are "o-1", which include the digit that
        // tells it from the others.
        EXPECT_TRUE(name.endsWith(tile->text().right(3))) << name.toStdString();
        EXPECT_LE(tile->fontMetrics().horizontalAdvance(name), tile->width());
        shown.insert(name);
    }
    // A set drops duplicates, so three entries mean that no two names were cut to the same text.
    EXPECT_EQ(shown.size(), 3U);
}

// Names that part at their start, in their middle and at their end, in one row of tiles too narrow for them: each reads
// differently from every other, within its tile.
TEST_F(WelcomeWindowTest, RecentDocumentsNamedAlikeAnywhereReadApart) {
    // The names form three pairs that differ at the first character, in the middle and at the last
    // one. Always cutting out the middle would part the first and last pairs but could make the
    // second pair read the same.
    const std::vector<std::string> names = {
        "A-recent-document-for-the-plotter", "B-recent-document-for-the-plotter", "recent-document-A-for-the-plotter",
        "recent-document-B-for-the-plotter", "recent-document-for-the-plotter-A", "recent-document-for-the-plotter-B"};
    for (const std::string& name : names)
        RecentDocuments::note(savedPackage(name + ".penloom", {595, 842}));
    app.launch({});
    ASSERT_NE(shownWelcome(), nullptr);
    layOut();
    const std::vector<RecentDocumentButton*> tiles = shownWelcome()->recentFiles().tiles();
    ASSERT_EQ(tiles.size(), names.size());
    std::map<QString, QString> nameOfShown;
    for (const RecentDocumentButton* tile : tiles) {
        SCOPED_TRACE(tile->text().toStdString());
        const QString shown = tile->shownName();
        EXPECT_NE(shown, tile->text()) << "cut short";
        EXPECT_LE(tile->fontMetrics().horizontalAdvance(shown), tile->width());
        // emplace() does not replace an existing key. When two tiles read alike, isNew is false
        // and found points to the earlier tile, whose full name then goes into the failure
        // message.
        const auto [found, isNew] = nameOfShown.emplace(shown, tile->text());
        EXPECT_TRUE(isNew) << shown.toStdString() << " reads as " << found->second.toStdString();
    }
}

// A 1600 × 1000 pixel screen at 2× leaves 800 × 500 points, less than the window wants: the recent documents give up
// height first, their thumbnails shrinking above whole names, so that a row of presets stays in sight.
TEST_F(WelcomeWindowTest, OnASmallScreenARowOfPresetsAndTheRecentDocumentsNamesStayInSight) {
    const fs::path tall = savedPackage("Tall.penloom", {595, 842});
    const fs::path wide = savedPackage("Wide.penloom", {842, 595});
    // Tall is noted last and is therefore the first tile, which the isTall test below relies on.
    for (const fs::path& package : {wide, tall})
        RecentDocuments::note(package);
    app.launch({});
    WelcomeWindow* welcome = shownWelcome();
    ASSERT_NE(welcome, nullptr);
    // The minimum has to go down first, because Qt does not let resize() go below the minimum size
    // of a widget.
    welcome->setMinimumSize(800, 500);
    welcome->resize(800, 500);
    layOut();
    ASSERT_EQ(welcome->height(), 500);
    // Each tile lies whole inside its row, the row inside the section, the section inside the window.
    RecentFilesSection& section = welcome->recentFiles();
    const QScrollArea& row = section.row();
    // The origin of the widget is mapped into the coordinates of the outer one, which must be its
    // ancestor for mapTo() to work. The whole rectangle has to lie inside, so a widget cut off at
    // an edge fails.
    const auto inside = [](const QWidget& widget, const QWidget& outer) {
        return outer.rect().contains(QRect(widget.mapTo(&outer, QPoint()), widget.size()));
    };
    EXPECT_TRUE(inside(row, section)) << row.height() << " in " << section.height();
    EXPECT_TRUE(inside(section, *welcome));
    for (RecentDocumentButton* tile : section.tiles()) {
        SCOPED_TRACE(tile->text().toStdString());
        // The viewport is the part of the scroll area that can be seen, so a tile that would need
        // scrolling fails here.
        EXPECT_TRUE(inside(*tile, *row.viewport()));
        EXPECT_GE(tile->height(), tile->sizeHint().height());
        const bool isTall = tile == section.tiles()[0];
        // 140 and 99 are the full heights of the tall and wide thumbnails. The widths below stay
        // at their full values, so only height is given up and the names are cut no shorter than
        // on a large screen.
        EXPECT_LT(tile->thumbnailAreaSize().height(), isTall ? 140 : 99) << "the thumbnails shrink";
        EXPECT_EQ(tile->width(), isTall ? 99 : 140) << "the names keep their room";
    }
    // The first kind's presets are in sight, whole, above the bottom of the browser's list.
    const std::vector<PatternBrowserCard*> cards = welcome->browser().cards();
    ASSERT_FALSE(cards.empty());
    const QScrollArea* list = welcome->browser().findChild<QScrollArea*>();
    ASSERT_NE(list, nullptr);
    for (const PatternBrowserThumbnail* preset : cards[0]->thumbnails())
        EXPECT_TRUE(inside(*preset, *list->viewport())) << preset->mapTo(list->viewport(), QPoint()).y() << " + "
                                                         << preset->height() << " in " << list->viewport()->height();
}

TEST_F(WelcomeWindowTest, ARecentDocumentThatIsGoneClosesTheWindowAndIsToldOnItsOwn) {
    // Only the path is noted; no package is ever created there, so opening it has to fail.
    RecentDocuments::note(folder / "Gone.penloom");
    app.launch({});
    ASSERT_NE(shownWelcome(), nullptr);
    ASSERT_EQ(shownWelcome()->recentFiles().tiles().size(), 1U);
    shownWelcome()->recentFiles().tiles()[0]->click();
    pump();
    EXPECT_EQ(shownWelcome(), nullptr);
    EXPECT_TRUE(app.windows().empty());
    QMessageBox* alert = nullptr;
    // No document window is open that could hold the alert, so it is searched for among all
    // top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            alert = box;
    ASSERT_NE(alert, nullptr);
    EXPECT_THAT(alert->text().toStdString(), HasSubstr("“Gone.penloom” could not be opened."));
    alert->close();
}

TEST_F(WelcomeWindowTest, EscapeClosesTheWindow) {
    app.launch({});
    WelcomeWindow* welcome = shownWelcome();
    ASSERT_NE(welcome, nullptr);
    // Qt delivers window shortcuts only in an active window, so the key press waits until
    // activation is confirmed.
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
    QTest::keyClick(welcome, Qt::Key_Escape);
    EXPECT_EQ(shownWelcome(), nullptr);
    EXPECT_TRUE(app.windows().empty());
}

}  // namespace
}  // namespace penloom
