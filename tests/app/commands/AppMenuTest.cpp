/*
 * Checks the menu bar of a document window and the AppCommands functions that fill the help and
 * update items. Tests of the whole window find menus by position and items by title key, then
 * trigger them as a user would. Tests of the filling functions use bare QMenu objects, so that
 * they can pass their own toggles, handlers and update service. An item is identified by its
 * objectName, which holds the title key, and its visible text is checked separately.
 */
#include "OrvaneCore/utilities/updates/DummyUpdateService.h"
#include "Penloom/app/commands/AppCommands.h"
#include "Penloom/remote/FeatureToggleManager.h"
#include "tests/app/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace penloom {
namespace {

class AppMenuTest : public test::WindowFixture {
protected:
    /// The title keys of a menu's items, separators as "-".
    static QStringList keys(const QMenu& menu) {
        QStringList result;
        for (const QAction* action : menu.actions())
            result.push_back(action->isSeparator() ? "-" : action->objectName());
        return result;
    }
    // The index is the place in the menu bar, from 0 for File to 4 for Help. Both the action and
    // its menu are dereferenced unchecked, so the index must name an existing menu.
    [[nodiscard]] QMenu& menu(int index) const { return *window->menuBar()->actions().at(index)->menu(); }

    template <typename Window>
    static int countShown() {
        // Hidden windows of the type are left out, so a window that was closed but not destroyed
        // doesn't count.
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += qobject_cast<Window*>(widget) && widget->isVisible() ? 1 : 0;
        return count;
    }
};

TEST_F(AppMenuTest, TheMenusHoldTheDocumentsAndTheProgramsCommands) {
    QStringList menus;
    for (const QAction* action : window->menuBar()->actions())
        menus.push_back(action->text());
    EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));

    // Only the first seven and last three items have a fixed place here. The export and print
    // items between them are merely looked for, so their order is free.
    const QStringList file = keys(menu(0));
    EXPECT_EQ(file.mid(0, 7), QStringList({"Menu.File.new", "Menu.File.open", "Pattern.Browser.menuItem", "-",
                                           "Menu.File.save", "Menu.File.saveAs", "-"}));
    EXPECT_TRUE(file.contains("Inspector.Document.exportSVGButton"));
    EXPECT_TRUE(file.contains("Inspector.Document.printButton"));
    EXPECT_EQ(file.mid(file.size() - 3), QStringList({"-", "Menu.File.close", "Menu.File.quit"}));
    EXPECT_EQ(keys(menu(1)), QStringList({"Menu.Edit.undo", "Menu.Edit.redo", "-", "Menu.Edit.settings", "Menu.App.checkForAppUpdate"}));
    EXPECT_EQ(keys(menu(3)), QStringList({"Welcome.menuItem"}));
    EXPECT_EQ(keys(menu(4)), QStringList({"Help.Navigation.title%@", "Menu.Help.feedback", "-", "Menu.App.about%@"}));
    EXPECT_EQ(command("Welcome.menuItem").text(), "Welcome to Penloom");
    EXPECT_EQ(command("Menu.App.about%@").text(), "About Penloom");
    EXPECT_EQ(command("Welcome.menuItem").shortcut(), AppCommands::kWelcomeShortcut);
    EXPECT_EQ(command("Menu.App.about%@").menuRole(), QAction::AboutRole);
    EXPECT_EQ(command("Help.Navigation.title%@").shortcut(), QKeySequence(QKeySequence::HelpContents));
}

TEST_F(AppMenuTest, EachWindowItemShowsOneWindow) {
    // The second round asks for windows that are already open. A command that made a new window
    // each time would give counts of 2.
    for (int round = 0; round < 2; ++round) {
        choose("Menu.App.about%@");
        choose("Help.Navigation.title%@");
        choose("Welcome.menuItem");
    }
    EXPECT_EQ(countShown<AboutWindow>(), 1);
    EXPECT_EQ(countShown<HelpWindow>(), 1);
    EXPECT_EQ(countShown<WelcomeWindow>(), 1);
}

TEST_F(AppMenuTest, FeedbackIsOfferedUnlessItsToggleIsOff) {
    const RemoteConfigCache cache{folder / std::string(RemoteConfigCache::kFileName)};
    const RemoteLocalData local;
    struct Case {
        const char* config;
        bool offersFeedback;
    };
    // Only an explicit false for "feedback" hides the item. A missing section, an empty one or
    // another toggle being off leaves it offered.
    const Case cases[] = {
        {R"({})", true},
        {R"({"featureToggles": {}})", true},
        {R"({"featureToggles": {"other": {"value": false}}})", true},
        {R"({"featureToggles": {"feedback": {"value": true}}})", true},
        {R"({"featureToggles": {"feedback": {"value": false}}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        // A new manager for each case keeps the toggles of the case before from deciding this one.
        FeatureToggleManager toggles(cache, local);
        toggles.updateToggles(RemoteConfig::decode(c.config), local);
        int helps = 0;
        int feedbacks = 0;
        QMenu help;
        AppCommands::addHelpCommands(help, toggles, [&] { ++helps; }, [&] { ++feedbacks; });
        // The feedback item exists even when its toggle is off, and only its visibility changes.
        // The assertion stops the test before front() and back() are used on a menu of the wrong
        // size.
        ASSERT_EQ(help.actions().size(), 2);
        EXPECT_EQ(help.actions().back()->isVisible(), c.offersFeedback);
        help.actions().front()->trigger();
        EXPECT_EQ(helps, 1);
        if (c.offersFeedback) {
            EXPECT_EQ(help.actions().back()->text(), "Send Feedback…");
            help.actions().back()->trigger();
            EXPECT_EQ(feedbacks, 1);
        }
        // Without a feedback window there is no item to lead nowhere.
        QMenu bare;
        AppCommands::addHelpCommands(bare, toggles, [] {}, {});
        EXPECT_EQ(bare.actions().size(), 1);
    }
}

TEST_F(AppMenuTest, TheUpdateItemIsEnabledWhileTheServiceCanCheck) {
    orvane::DummyUpdateService service(false, true, false);
    QMenu menu;
    QAction& check = AppCommands::addAppUpdateCommands(menu, service);
    EXPECT_EQ(check.text(), "Check for Updates…");
    EXPECT_FALSE(check.isEnabled());
    // The item follows the observable value at once, without the menu being opened or filled
    // again.
    service.canCheckForUpdates.set(true);
    EXPECT_TRUE(check.isEnabled());
    check.trigger();  // the dummy service can no longer check once it has started
    EXPECT_FALSE(check.isEnabled());

    // The window gets a pointer to the service, which is declared first and so outlives it.
    DocumentWindow withUpdates(PenloomDocument::create(), std::nullopt, &service);
    const QMenu& edit = *withUpdates.menuBar()->actions().at(1)->menu();
    EXPECT_EQ(edit.actions().back()->text(), "Check for Updates…");
}

}  // namespace
}  // namespace penloom
