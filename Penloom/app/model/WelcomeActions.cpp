/*
 * Turns the welcome window's commands into calls on its host and decides after which of them the
 * window closes. Each command asks the host for a document first and calls `dismiss` last.
 */
#include "Penloom/app/model/WelcomeActions.h"

#include "Penloom/foundation/AppSettings.h"
#include "platform/system/UserDefaults.h"

namespace penloom {

void WelcomeActions::createNewDocument() {
    try {
        host_.createDocument(std::nullopt);
    } catch (const std::exception& error) {
        // Returning here skips `dismiss`, so the user can try again from the welcome window.
        return host_.showFailure(error);
    }
    host_.dismiss();
}

void WelcomeActions::createDocumentFromPreset(PatternKind kind, std::int64_t presetIndex) {
    try {
        host_.createDocument(PresetPick{kind, presetIndex});
    } catch (const std::exception& error) {
        host_.showFailure(error);
    }
    host_.dismiss();
}

void WelcomeActions::openChosenDocuments(const std::vector<std::filesystem::path>& paths) {
    // An empty list means that nothing was chosen, so there is no reason to close the window.
    if (paths.empty())
        return;
    for (const std::filesystem::path& path : paths)
        host_.openDocument(path);
    host_.dismiss();
}

void WelcomeActions::openRecentDocument(const std::filesystem::path& path) {
    host_.openDocument(path);
    host_.dismiss();
}

bool WelcomeActions::dontShowOnLaunch() {
    return !AppSettings::welcomeWindowShowOnLaunch();
}

void WelcomeActions::setDontShowOnLaunch(bool dontShow) {
    // The checkbox states the opposite of the stored setting: ticking it stores false.
    platform::UserDefaults::standard().set(kShowOnLaunchKey, !dontShow);
}

}  // namespace penloom
