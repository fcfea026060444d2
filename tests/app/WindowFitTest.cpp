/*
 * Opens the program's windows and sheets and checks that they fit on the screen, keep their
 * important buttons visible, can shrink to a small screen's room and close by keyboard. The
 * fixture fills the thumbnail cache first, then showAll() opens everything and returns a list that
 * the first test measures. The second test opens the windows one at a time, once for each closing
 * key.
 */
#include "OrvaneCore/utilities/updates/DummyUpdateService.h"
#include "Penloom/app/AppWindows.h"
#include "Penloom/browser/SvgThumbnailImage.h"
#include "Penloom/browser/model/PatternThumbnailService.h"
#include "Penloom/browser/model/ThumbnailFile.h"
#include "Penloom/feedback/FeedbackFooterView.h"
#include "Penloom/sending/InkrelaySendSheet.h"
#include "Penloom/settings/OutputOptionsSheet.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/settings/SettingsWindow.h"
#include "platform/system/Files.h"
#include "tests/app/WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace penloom {
namespace {

/// What a 1600 × 1000 pixel screen leaves at 2×, which every window's content must be able to shrink to.
constexpr QSize kSmallestRoom(800, 500);

// One opened window or sheet with what is expected of it. The pointers do not own: the widgets
// belong to the application or to their parent.
struct Shown {
    std::string name;
    QWidget* window;
    std::vector<QWidget*> buttons;  ///< Controls that must stay in reach.
    bool shrinksToTheSmallestRoom = true;
};

class WindowFitTest : public test::WindowFixture {
protected:
    // The pattern browser finds every thumbnail in its cache, as a blank page: neither the size of a window nor its
    // keys depend on what the cards show, and drawing every preset is the browser's own tests' work.
    WindowFitTest() {
        // Used only to learn where the cache files belong. They must be written before the pattern
        // browser opens, which happens later, in the tests.
        const auto thumbnails = PatternThumbnailService::make(SvgThumbnailImage::loader());
        const std::string blank = ThumbnailFile::svgDocument({});
        for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds())
            for (std::size_t index = 0; index < PatternConfigCodingRegistry::presets(kind).size(); ++index)
                platform::writeFileAtomically(thumbnails->fileURL(kind, static_cast<std::int64_t>(index)), blank);
    }

    // Leaves everything open together, so the returned pointers stay valid while the caller
    // measures. The name in an entry only labels failures.
    std::vector<Shown> showAll() {
        AppWindows& windows = app.appWindows();
        std::vector<Shown> shown;
        SettingsWindow& settings = windows.showSettings(updates);
        settings.showTab(SettingsWindow::Tab::plotServer);
        shown.push_back({"settings", &settings, {}});
        shown.push_back({"help", &windows.showHelp(), {}});
        shown.push_back({"about", &windows.showAbout(), {}});
        shown.push_back({"acknowledgments", &windows.showAcknowledgments(), {}});
        SubmitFeedbackWindow& feedback = windows.showFeedback();
        shown.push_back({"feedback",
                         &feedback,
                         {&feedback.footer().cancelButton(), &feedback.footer().submitButton().button()}});
        shown.push_back({"pattern browser", &windows.showPatternBrowser(), {}});
        shown.push_back({"welcome", &app.showWelcome(), {}});
        // The document window's least size is its design's, bounded by the screen it opens on.
        shown.push_back({"document", window, {}, false});

        // The sheet is a child of the document window and also deletes itself when closed, so
        // nobody has to delete it here.
        auto* options = new OutputOptionsSheet(window);
        options->setAttribute(Qt::WA_DeleteOnClose);
        // open() returns at once, whereas exec() would block in its own event loop and the
        // remaining windows would never be shown.
        options->open();
        shown.push_back({"output options", options, {options->doneButton()}});
        auto* send = new InkrelaySendSheet(document, "127.0.0.1:9", "", 0.1, [](const InkrelayJobOptions&) {},
                                           window);
        send->setAttribute(Qt::WA_DeleteOnClose);
        send->open();
        shown.push_back({"send", send, {send->sendButton()}});
        // Layouts and sizes settle only when events run, so measuring has to wait for this.
        pump();
        return shown;
    }

    orvane::DummyUpdateService updates{true, false, false};
};

TEST_F(WindowFitTest, EveryWindowAndSheetLiesOnTheScreenWithItsButtonsInReach) {
    // The available area leaves out panels and docks, where the system reports them.
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    for (const Shown& each : showAll()) {
        SCOPED_TRACE(each.name);
        QWidget& shown = *each.window;
        ASSERT_TRUE(shown.isVisible());
        // The frame counts too: a title bar above the screen's edge fails even if the content
        // fits.
        EXPECT_TRUE(available.contains(shown.frameGeometry()))
            << shown.frameGeometry().width() << " × " << shown.frameGeometry().height();
        for (QWidget* button : each.buttons) {
            // Checked first because the position of a hidden button says nothing.
            ASSERT_TRUE(button->isVisible());
            // A button's own position is relative to its direct parent, so it is mapped to the
            // window. A button at y 5 in a footer at y 400 lies at 405; if it is 30 high, it
            // sticks out of a window 430 high.
            const QRect area(button->mapTo(&shown, QPoint()), button->size());
            EXPECT_TRUE(shown.rect().contains(area)) << area.y() << " of " << shown.height();
        }
        // At 2× on a small screen the body scrolls instead of pushing the window off the screen.
        if (each.shrinksToTheSmallestRoom && shown.layout()) {
            // The least size the layout allows, including a menu bar, and not the size at which
            // the window happened to open.
            const QSize least = shown.layout()->totalMinimumSize();
            EXPECT_LE(least.width(), kSmallestRoom.width());
            EXPECT_LE(least.height(), kSmallestRoom.height());
        }
    }
}

TEST_F(WindowFitTest, EscapeAndControlWCloseTheAppWindows) {
    AppWindows& windows = app.appWindows();
    // The lambdas name their return type because they would otherwise return a widget by value,
    // and widgets cannot be copied.
    const std::vector<std::pair<std::string, std::function<QWidget&()>>> openers = {
        {"settings", [&]() -> QWidget& { return windows.showSettings(updates); }},
        {"help", [&]() -> QWidget& { return windows.showHelp(); }},
        {"about", [&]() -> QWidget& { return windows.showAbout(); }},
        {"acknowledgments", [&]() -> QWidget& { return windows.showAcknowledgments(); }},
        {"feedback", [&]() -> QWidget& { return windows.showFeedback(); }},
        {"pattern browser", [&]() -> QWidget& { return windows.showPatternBrowser(); }},
    };
    for (const auto& [name, open] : openers) {
        // The window is opened anew for each key, as the key before has closed it.
        for (const QKeyCombination keys :
             {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
            SCOPED_TRACE(name + " " + QKeySequence(keys).toString().toStdString());
            // Becomes null when the window is deleted, so the check at the end can count both a
            // deleted and a hidden window as closed.
            QPointer<QWidget> shown = &open();
            pump();
            // Shortcuts act in the active window only, and a test cannot count on the system to
            // activate a new one.
            QApplication::setActiveWindow(shown);
            // Typing goes to the widget with the focus, so a field that swallowed Escape would be
            // noticed. Without a focused child the window itself gets the key.
            QWidget* target = shown->focusWidget() ? shown->focusWidget() : shown.data();
            QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
            pump();
            EXPECT_TRUE(!shown || !shown->isVisible());
        }
    }
}

}  // namespace
}  // namespace penloom
