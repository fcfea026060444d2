#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace penloom {

/// What the program does at launch and which open documents it keeps in the recent list. Main thread only.
class WelcomeAppDelegate {
public:
    enum class LaunchAction {
        openDocuments,  ///< the documents given on the command line
        showWelcome,    ///< the welcome window, with no untitled document beside it
        openUntitled,   ///< an untitled document
    };

    WelcomeAppDelegate() = delete;

    /// Documents asked for come first; otherwise the setting "app.welcomeWindowShowOnLaunch", read at every call.
    [[nodiscard]] static LaunchAction launchAction(bool hasDocuments);
    /// Whether an untitled document opens when no document was asked for.
    [[nodiscard]] static bool shouldOpenUntitledFile();
    /// Notes every saved document as recent, in the given order; documents never saved have no path and are skipped.
    /// For when the program loses the focus and when it quits.
    static void noteOpenDocumentsAsRecent(const std::vector<std::optional<std::filesystem::path>>& documents);
};

}  // namespace penloom
