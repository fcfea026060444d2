/*
 * Feeds decoded JSON configurations to the app's remote message view model and checks what a
 * document window shows for them: a banner above the canvas or a toast for a release. A test
 * publishes with updateDisplayedData(), calls pump() so that the window can react, then reads the
 * banner's visible texts or the toast's view model. Clicking the banner's close button also
 * records the message id in DisplayedRemoteMessagesStore, and a recorded message does not come
 * back when the same configuration is published again.
 */
#include "Penloom/app/remote/RemoteMessageBanner.h"
#include "Penloom/remote/RemoteSettings.h"
#include "tests/app/WindowFixture.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "OrvaneCore/ui/toast/ToastModifier.h"

#include <QLabel>
#include <QPushButton>

namespace test {
using namespace penloom;
namespace {

// Holds a release and a message together, so that the same text can lead to either notice. The
// message says nothing about being dismissable and still gets a close button.
constexpr const char* kConfig = R"({
    "latestDirectRelease": {"versionString": "99.0.0", "buildNumber": 1, "minimumSystemVersion": "1"},
    "messages": [{"id": 12, "display": {"type": "alert"},
                  "content": {"title": {"en": "Plotter meet-up"}, "body": {"en": "Bring a drawing."},
                              "urlButtonTitle": {"en": "Details"}, "urlButtonURL": "https://example.org/meet"}}]})";

class RemoteNoticesTest : public WindowFixture {
protected:
    // These references can bind here because the WindowFixture base, with its app and window, is
    // constructed before the members of this class. The banner is that of the fixture's window
    // only; another window needs its own bannerOf() call.
    RemoteMessageViewModel& remote = app.remoteMessageViewModel();
    RemoteMessageBanner& banner = bannerOf(*window);

    static RemoteMessageBanner& bannerOf(DocumentWindow& window) {
        // The banner has no meta-object of its own: find it by name.
        return *static_cast<RemoteMessageBanner*>(window.findChild<QWidget*>(RemoteMessageBanner::kObjectName));
    }

    RemoteNoticesTest() { RemoteSettings::setShouldDisplayRemoteMessages(true); }

    // Gathers the labels first and the buttons after them, so a button title comes last wherever
    // it is laid out. isVisibleTo() leaves out the parts that the current message hides.
    [[nodiscard]] QStringList bannerTexts() const {
        QStringList texts;
        for (const QLabel* label : banner.findChildren<QLabel*>())
            if (label->isVisibleTo(&banner))
                texts << label->text();
        for (const QPushButton* button : banner.findChildren<QPushButton*>())
            if (button->isVisibleTo(&banner))
                texts << button->text();
        return texts;
    }
    // An empty optional means that no toast is up. The modifier itself must be a child of the
    // view, as the result of the search is dereferenced.
    [[nodiscard]] const std::optional<orvane::ToastViewModel>& shownToast() const {
        return window->view().findChild<orvane::ToastModifier*>()->viewModel();
    }
};

TEST_F(RemoteNoticesTest, AMessageShowsOverTheCanvasUntilDismissed) {
    EXPECT_FALSE(banner.isVisible());
    remote.updateDisplayedData(RemoteConfig::decode(kConfig));
    pump();
    ASSERT_TRUE(banner.isVisible());
    EXPECT_EQ(bannerTexts(), (QStringList{"Plotter meet-up", "Bring a drawing.", "Details"}));
    EXPECT_FALSE(shownToast());  // a message holds the toast back

    auto* close = banner.findChild<orvane::SymbolButton*>();
    ASSERT_TRUE(close && close->isVisible());
    close->click();
    // There is no pump() before this check: the click itself has to hide the banner.
    EXPECT_FALSE(banner.isVisible());
    EXPECT_TRUE(DisplayedRemoteMessagesStore::isDisplayed(12));

    // Dismissed for good: the next retrieval offers the toast instead.
    remote.updateDisplayedData(RemoteConfig::decode(kConfig));
    pump();
    EXPECT_FALSE(banner.isVisible());
    ASSERT_TRUE(shownToast());
    EXPECT_EQ(shownToast()->id, "99.0.0");
}

TEST_F(RemoteNoticesTest, AMessageTakesItsOwnRoomAboveTheCanvas) {
    const QWidget& canvas = window->view().canvas();
    const int canvasHeight = canvas.height();
    remote.updateDisplayedData(RemoteConfig::decode(kConfig));
    pump();
    ASSERT_TRUE(banner.isVisible());
    // Nothing of the page or its handles is under the message.
    const QRect message(banner.mapTo(window, QPoint()), banner.size());
    // Both rectangles are in window coordinates, as intersects() would mean nothing between two
    // local ones.
    const QRect drawing(canvas.mapTo(window, QPoint()), canvas.size());
    EXPECT_FALSE(message.intersects(drawing));
    EXPECT_LT(canvas.height(), canvasHeight);

    banner.findChild<orvane::SymbolButton*>()->click();
    pump();
    EXPECT_EQ(canvas.height(), canvasHeight);
}

TEST_F(RemoteNoticesTest, AMessageThatMayNotBeDismissedHasNoCloseButton) {
    remote.updateDisplayedData(RemoteConfig::decode(
        R"({"messages": [{"id": 3, "display": {"type": "updateSystem", "isDismissable": false},
                          "content": {"title": {"en": "Update"}, "body": {"en": "Your system is too old."}}}]})"));
    pump();
    ASSERT_TRUE(banner.isVisible());
    // The button still exists for such a message and is only hidden, so the search finds it.
    EXPECT_FALSE(banner.findChild<orvane::SymbolButton*>()->isVisible());
    EXPECT_EQ(bannerTexts(), (QStringList{"Update", "Your system is too old."}));
}

TEST_F(RemoteNoticesTest, ANewWindowShowsWhatIsAlreadyPublished) {
    remote.updateDisplayedData(RemoteConfig::decode(kConfig));
    // The window is created after the publication, so its banner must take up the current message
    // without a new update.
    DocumentWindow& second = app.newDocument();
    pump();
    EXPECT_TRUE(bannerOf(second).isVisible());
}

}  // namespace
}  // namespace test
