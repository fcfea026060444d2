/*
 * Follows the help window from the menu or a direct request to the page it shows, and through
 * closing, reopening and searching. Requests go through AppWindows, and the selected page is also
 * held in the shared HelpState, which outlives a window. Tests therefore pump after a request or a
 * close before they look at the result.
 */
#include "Penloom/app/AppWindows.h"
#include "Penloom/foundation/Localization.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/MainLoop.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace penloom {
namespace {

class HelpWindowTest : public test::WindowFixture {
protected:
    // Valid only after a help window was opened, because the pointer is dereferenced unchecked.
    HelpWindow& help() { return *app.appWindows().help(); }
    void closeHelp() {
        help().close();
        pump();
    }
};

TEST_F(HelpWindowTest, TheMenuOpensOneWindowOnTheFirstPage) {
    choose("Help.Navigation.title%@");
    pump();
    HelpWindow* first = app.appWindows().help();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "Penloom Help");
    EXPECT_EQ(first->selectedPage(), HelpPage::gettingStarted);
    EXPECT_EQ(command("Help.Navigation.title%@").shortcut(), QKeySequence(QKeySequence::HelpContents));

    choose("Help.Navigation.title%@");
    pump();
    EXPECT_EQ(app.appWindows().help(), first);
}

TEST_F(HelpWindowTest, ARequestWhileClosedOpensThatPage) {
    app.appWindows().showHelp(HelpPage::frequentlyAskedQuestions);
    pump();
    EXPECT_EQ(help().selectedPage(), HelpPage::frequentlyAskedQuestions);
}

TEST_F(HelpWindowTest, ARepeatedRequestSelectsThePageAgain) {
    app.appWindows().showHelp(HelpPage::frequentlyAskedQuestions);
    pump();
    // Moves to another page within the window, as a reader would. The request that follows is
    // equal to the first one, so it must take effect even though the requested page hasn't changed
    // since.
    help().documentation().selectedPage().set("layers");
    EXPECT_EQ(help().selectedPage(), HelpPage::layers);

    app.appWindows().showHelp(HelpPage::frequentlyAskedQuestions);
    pump();
    EXPECT_EQ(help().selectedPage(), HelpPage::frequentlyAskedQuestions);
}

TEST_F(HelpWindowTest, ReopeningFromTheMenuStartsAtTheFirstPage) {
    app.appWindows().showHelp(HelpPage::exporting);
    pump();
    closeHelp();
    // Closing clears the shared selection. If the exporting page stayed there, the menu would
    // reopen the window on it instead of the first page.
    EXPECT_EQ(HelpState::shared().selectedPage.value(), std::nullopt);

    choose("Help.Navigation.title%@");
    pump();
    EXPECT_EQ(help().selectedPage(), HelpPage::gettingStarted);
}

TEST_F(HelpWindowTest, SearchFindsLabelsAndTellsWhenNothingMatches) {
    choose("Help.Navigation.title%@");
    pump();
    auto* field = help().findChild<QLineEdit*>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->placeholderText().toStdString(), localizedString("Help.Search.prompt"));

    field->setText("qxzzy");
    // Search results don't appear at once, so the visible texts are polled until one equals the
    // whole message with the search term filled in.
    ASSERT_TRUE(test::runUntil([&] {
        QApplication::processEvents();
        const auto texts = test::visibleTexts(help());
        return std::ranges::find(texts, QString::fromStdString(localizedFormat("Help.Search.noResults%@", "qxzzy"))) !=
               texts.end();
    }));

    // A label that only the placeholders put into the page.
    field->setText(QString::fromStdString(localizedString("Inspector.RenderStyle.fillStyleWobbleLines")));
    // Only the start of the text is compared, because the number of results depends on the
    // contents of the help pages.
    ASSERT_TRUE(test::runUntil([&] {
        QApplication::processEvents();
        const auto texts = test::visibleTexts(help());
        return std::ranges::any_of(texts, [](const QString& text) { return text.startsWith("Results: "); });
    }));
}

}  // namespace
}  // namespace penloom
