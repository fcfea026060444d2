/*
 * Checks what the welcome window asks of its host and how its checkbox decides the next launch.
 * The host's functions add a line to a shared list of steps, so a test can compare both which
 * calls were made and their order. Creating can be made to throw, which separates the actions that
 * keep the window open on failure from those that close it anyway.
 */
#include "Penloom/app/model/WelcomeActions.h"
#include "Penloom/app/model/WelcomeAppDelegate.h"

#include "Penloom/document/session/RecentDocuments.h"
#include "Penloom/foundation/AppSettings.h"
#include "platform/system/UserDefaults.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;

// Gives the step expected for a preset, with the kind as its number. The recording host uses the
// same function, so the two can't differ in format.
std::string creation(PatternKind kind, std::int64_t presetIndex) {
    return "create " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(presetIndex);
}

/// Writes down what the welcome window asks of its host.
class WelcomeWindowTest : public testing::Test {
protected:
    // The functions capture this and use steps and failsToCreate, which are declared later and so
    // constructed after actions. They may be called only once the whole fixture exists.
    WelcomeActions actions{WelcomeActions::Host{
        .createDocument =
            [this](const std::optional<PresetPick>& preset) {
                // The step is recorded before the exception is thrown, so a failed attempt still
                // appears in the list.
                steps.push_back(preset ? creation(preset->kind, preset->presetIndex) : "create");
                if (failsToCreate)
                    throw std::runtime_error("no memory");
            },
        .showFailure = [this](const std::exception& error) { steps.push_back(std::string("fail ") + error.what()); },
        .openDocument = [this](const fs::path& path) { steps.push_back("open " + path.string()); },
        .dismiss = [this] { steps.emplace_back("dismiss"); },
    }};
    std::vector<std::string> steps;
    bool failsToCreate = false;
};

TEST_F(WelcomeWindowTest, ANewDocumentClosesTheWindowOnlyWhenItCouldBeMade) {
    actions.createNewDocument();
    EXPECT_THAT(steps, ElementsAre("create", "dismiss"));
    steps.clear();
    failsToCreate = true;
    actions.createNewDocument();
    // There is no "dismiss" after a failure, so the window stays and the user can choose something
    // else.
    EXPECT_THAT(steps, ElementsAre("create", "fail no memory"));
}

TEST_F(WelcomeWindowTest, APresetPickClosesTheWindowAfterTellingAnyFailure) {
    actions.createDocumentFromPreset(PatternKind::spiral, 4);
    EXPECT_THAT(steps, ElementsAre(creation(PatternKind::spiral, 4), "dismiss"));
    steps.clear();
    failsToCreate = true;
    actions.createDocumentFromPreset(PatternKind::spiral, 4);
    // Unlike a plain new document, a preset closes the window even on failure, but only after the
    // failure was told.
    EXPECT_THAT(steps, ElementsAre(creation(PatternKind::spiral, 4), "fail no memory", "dismiss"));
}

TEST_F(WelcomeWindowTest, OpeningClosesTheWindowUnlessNothingWasChosen) {
    actions.openChosenDocuments({});
    EXPECT_TRUE(steps.empty());
    // Several documents are opened in the order given, with a single dismissal after the last.
    actions.openChosenDocuments({"/art/A.penloom", "/art/B.penloom"});
    EXPECT_THAT(steps, ElementsAre("open /art/A.penloom", "open /art/B.penloom", "dismiss"));
    steps.clear();
    // The path is handed to the host as it is. Nothing here tests whether the file exists.
    actions.openRecentDocument("/art/Gone.penloom");
    EXPECT_THAT(steps, ElementsAre("open /art/Gone.penloom", "dismiss"));
}

TEST_F(WelcomeWindowTest, TheCheckboxDecidesTheNextLaunchWithoutTheSettingsNotice) {
    EXPECT_FALSE(WelcomeActions::dontShowOnLaunch());
    // The argument tells whether documents were asked for at launch. Without them the setting
    // decides between the welcome window and an untitled document.
    EXPECT_EQ(WelcomeAppDelegate::launchAction(false), WelcomeAppDelegate::LaunchAction::showWelcome);
    EXPECT_FALSE(WelcomeAppDelegate::shouldOpenUntitledFile());

    int notices = 0;
    const platform::Connection connection = AppSettings::appSettingsDidChange().connect([&] { ++notices; });
    WelcomeActions::setDontShowOnLaunch(true);
    // The checkbox has the opposite sense of the stored setting: ticking "don't show" stores false
    // under the show key.
    EXPECT_EQ(platform::UserDefaults::standard().get<bool>(WelcomeActions::kShowOnLaunchKey), false);
    EXPECT_FALSE(AppSettings::welcomeWindowShowOnLaunch());
    EXPECT_TRUE(WelcomeActions::dontShowOnLaunch());
    EXPECT_EQ(WelcomeAppDelegate::launchAction(false), WelcomeAppDelegate::LaunchAction::openUntitled);
    EXPECT_TRUE(WelcomeAppDelegate::shouldOpenUntitledFile());
    // Documents asked for open whatever the setting.
    EXPECT_EQ(WelcomeAppDelegate::launchAction(true), WelcomeAppDelegate::LaunchAction::openDocuments);

    WelcomeActions::setDontShowOnLaunch(false);
    EXPECT_EQ(WelcomeAppDelegate::launchAction(false), WelcomeAppDelegate::LaunchAction::showWelcome);
    // Neither ticking nor clearing the checkbox may send the general notice of changed settings.
    EXPECT_EQ(notices, 0);
}

TEST_F(WelcomeWindowTest, OnlySavedOpenDocumentsAreNotedAsRecent) {
    RecentDocuments::note("/art/Old.penloom");
    // The empty entry stands for an open document without a file and is skipped. Old.penloom is
    // noted twice but listed once.
    WelcomeAppDelegate::noteOpenDocumentsAsRecent({fs::path("/art/A.penloom"), std::nullopt, fs::path("/art/Old.penloom")});
    EXPECT_THAT(RecentDocuments::paths(), ElementsAre("/art/Old.penloom", "/art/A.penloom"));
}

}  // namespace
}  // namespace penloom
