/*
 * Adds items to menus that the caller owns and hands each action the callback it runs. Titles that
 * contain the program's name go through one helper, which formats them after the item is made. The
 * feedback item also hooks into its menu's opening, so its visibility is read afresh from the
 * toggles.
 */
#include "Penloom/app/commands/AppCommands.h"

#include "OrvaneCore/ui/controls/CheckForAppUpdateView.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/remote/FeatureToggleManager.h"
#include "Penloom/widgets/MenuCommand.h"

namespace penloom::AppCommands {
namespace {

/// An item whose "%@" title is formatted with the program's name.
QAction& addNamedCommand(QMenu& menu, std::string_view titleKey, const QList<QKeySequence>& shortcuts,
                         std::function<void()> perform) {
    // The item is made with the bare key first, then its text is replaced by the title with the
    // name filled in.
    QAction& action = addCommand(menu, titleKey, shortcuts, std::move(perform));
    action.setText(localizedText(titleKey, BundleInfo::main().displayName()));
    return action;
}

}  // namespace

QAction& addAboutCommands(QMenu& menu, std::function<void()> showAbout) {
    QAction& about = addNamedCommand(menu, "Menu.App.about%@", {}, std::move(showAbout));
    // Set explicitly, so that the item's place does not depend on Qt guessing a role from its
    // translated text.
    about.setMenuRole(QAction::AboutRole);
    return about;
}

QAction& addAppUpdateCommands(QMenu& menu, orvane::AppUpdateService& service) {
    // Adding an action to a menu does not transfer ownership; the menu as parent is what deletes
    // it.
    auto* check = new orvane::CheckForAppUpdateView(service, localizedText("Menu.App.checkForAppUpdate"), &menu);
    check->setObjectName("Menu.App.checkForAppUpdate");
    menu.addAction(check);
    return *check;
}

void addHelpCommands(QMenu& menu, const FeatureToggleManager& toggles, std::function<void()> showHelp,
                     std::function<void()> showFeedback) {
    addNamedCommand(menu, "Help.Navigation.title%@", {QKeySequence::HelpContents}, std::move(showHelp));
    if (!showFeedback)
        return;
    QAction& feedback = addCommand(menu, "Menu.Help.feedback", {}, std::move(showFeedback));
    // The maker can switch feedback off remotely; the item follows the toggle at each opening of the menu.
    const auto follow = [&feedback, &toggles] { feedback.setVisible(toggles.isEnabled(FeatureToggleManager::kFeedback)); };
    // Sets the state once now, since the signal first comes when the menu opens. The captured
    // references stay valid after this function returns, because they refer to the action and the
    // toggles themselves.
    follow();
    QObject::connect(&menu, &QMenu::aboutToShow, &feedback, follow);
}

QAction& addWelcomeCommands(QMenu& menu, std::function<void()> showWelcome) {
    return addCommand(menu, "Welcome.menuItem", {kWelcomeShortcut}, std::move(showWelcome));
}

}  // namespace penloom::AppCommands
