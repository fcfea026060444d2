#pragma once

#include <QList>
#include <QKeySequence>

#include <functional>

class QAction;
class QMenu;

namespace orvane {
class AppUpdateService;
}

namespace penloom {

class FeatureToggleManager;

/// The program's own items of a document window's menus, beside the document's: about, the update check, help and
/// feedback, and the welcome window. They open the single windows through the application and keep no state.
namespace AppCommands {

/// The welcome window's shortcut, Ctrl+Shift+0.
inline const QKeySequence kWelcomeShortcut{Qt::CTRL | Qt::SHIFT | Qt::Key_0};

/// "About Penloom", in the menu role that desktops move to an application menu.
QAction& addAboutCommands(QMenu& menu, std::function<void()> showAbout);
/// The update check, enabled while the service can start one; it goes below the settings item. The service must
/// outlive the menu.
QAction& addAppUpdateCommands(QMenu& menu, orvane::AppUpdateService& service);
/// The help item, then, when `showFeedback` is given, the feedback item, shown while the toggle "feedback" allows it
/// when the menu opens. The toggles must outlive the menu.
void addHelpCommands(QMenu& menu, const FeatureToggleManager& toggles, std::function<void()> showHelp,
                     std::function<void()> showFeedback);
/// "Welcome to Penloom", Ctrl+Shift+0.
QAction& addWelcomeCommands(QMenu& menu, std::function<void()> showWelcome);

}  // namespace AppCommands
}  // namespace penloom
