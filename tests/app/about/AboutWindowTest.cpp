/*
 * Checks the About window: its titles and version text, its least size, that it exists once, and
 * how it leads to the acknowledgments. The window tests go through the application, while the last
 * test builds the view model alone.
 */
#include "Penloom/app/AppWindows.h"
#include "Penloom/foundation/Localization.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/CommaLocale.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace penloom {
namespace {

class AboutWindowTest : public test::WindowFixture {};

TEST_F(AboutWindowTest, TheMenuShowsOneWindowWithTheVersion) {
    choose("Menu.App.about%@");
    pump();
    AboutWindow* about = app.appWindows().about();
    ASSERT_TRUE(about);
    EXPECT_EQ(command("Menu.App.about%@").text(), "About Penloom");
    EXPECT_EQ(about->windowTitle(), "About Penloom");
    EXPECT_EQ(about->findChild<QLabel*>("appName")->text(), "Penloom");
    EXPECT_EQ(about->findChild<QLabel*>("versionLabel")->text().toStdString(),
              localizedFormat("About.Version.label%@%lld", std::string(platform::Bundle::version()), 1));
    EXPECT_GE(about->width(), 320);
    EXPECT_GE(about->height(), 240);
    // A set flag would make this non-zero, so false means that no minimise button is asked for.
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);

    choose("Menu.App.about%@");
    pump();
    // The same address shows that the second command brought back the open window instead of
    // making another.
    EXPECT_EQ(app.appWindows().about(), about);
}

TEST_F(AboutWindowTest, TheButtonOpensTheAcknowledgmentsAndKeepsAboutOpen) {
    AboutWindow& about = app.appWindows().showAbout();
    about.findChild<QPushButton*>("acknowledgmentsButton")->click();
    pump();
    ASSERT_TRUE(app.appWindows().acknowledgments());
    EXPECT_TRUE(app.appWindows().acknowledgments()->isVisible());
    EXPECT_TRUE(about.isVisible());
}

TEST(AboutViewModelTest, TextsNeverGroupTheYear) {
    const AboutViewModel model{.appName = "Penloom", .appVersion = "0.0.0", .appBuildNumber = 0,
                               .copyrightYear = 2025};
    // A locale that groups digits would turn the year into 2,025. The texts are requested only
    // after it is in force.
    const test::CommaLocale comma;
    EXPECT_EQ(model.copyrightText(), "© 2025 Orvane");
    EXPECT_EQ(model.versionText(), "Version 0.0.0 (0)");
}

}  // namespace
}  // namespace penloom
