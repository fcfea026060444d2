/*
 * Chooses what to show at launch from the command line and one setting, and passes the open
 * documents' paths to the recent list.
 */
#include "Penloom/app/model/WelcomeAppDelegate.h"

#include "Penloom/document/session/RecentDocuments.h"
#include "Penloom/foundation/AppSettings.h"

namespace penloom {

WelcomeAppDelegate::LaunchAction WelcomeAppDelegate::launchAction(bool hasDocuments) {
    if (hasDocuments)
        return LaunchAction::openDocuments;
    // Without documents, a setting of true leads to the welcome window and false to an untitled
    // document.
    return shouldOpenUntitledFile() ? LaunchAction::openUntitled : LaunchAction::showWelcome;
}

bool WelcomeAppDelegate::shouldOpenUntitledFile() {
    return !AppSettings::welcomeWindowShowOnLaunch();
}

void WelcomeAppDelegate::noteOpenDocumentsAsRecent(const std::vector<std::optional<std::filesystem::path>>& documents) {
    for (const auto& path : documents)
        if (path)
            RecentDocuments::note(*path);
}

}  // namespace penloom
