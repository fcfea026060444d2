/*
 * Checks that Escape and Ctrl+W close a window, or run a given action in place of closing. Key
 * presses are sent to real widgets, so the window has to be shown, active and focused before
 * shortcuts can match.
 */
#include "OrvaneCore/ui/window/CloseShortcuts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <gmock/gmock.h>

namespace orvane {
namespace {

// A window with a plain field, which has the focus at first, and a search field with its own
// Escape shortcut.
struct Window {
    QWidget window;
    QLineEdit* field = new QLineEdit;
    QLineEdit* search = new QLineEdit;

    Window() {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(field);
        column->addWidget(search);
        // A search field that clears itself on Escape, as the help window's does.
        new QShortcut(QKeySequence::Cancel, search, search, &QLineEdit::clear, Qt::WidgetShortcut);
        addCloseShortcuts(window);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
    }
};

TEST(CloseShortcutsTest, EscapeAndControlWCloseTheWindow) {
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        // Made anew for each key, since the key closes it.
        Window w;
        QTest::keyClick(w.field, keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(w.window.isVisible());
    }
}

TEST(CloseShortcutsTest, AFieldThatTakesEscapeForItselfGetsItFirst) {
    Window w;
    // A Qt::WidgetShortcut matches only while its own widget has the focus.
    w.search->setFocus();
    w.search->setText("torus");
    QTest::keyClick(w.search, Qt::Key_Escape);
    // Two shortcuts matching the same key would be ambiguous to Qt and neither would act normally,
    // so the window's must give way.
    EXPECT_EQ(w.search->text(), "");
    EXPECT_TRUE(w.window.isVisible());
}

TEST(CloseShortcutsTest, CloseMayMeanSomethingElse) {
    QWidget window;
    int closes = 0;
    addCloseShortcuts(window, [&closes] { ++closes; });
    window.show();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    // One call for each key, and the window stays open because the action replaces closing.
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace orvane
