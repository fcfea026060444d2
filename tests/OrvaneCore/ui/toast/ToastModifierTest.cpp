/*
 * Drives a toast on a host widget through its whole life: shown, timed out, clicked, cleared,
 * replaced or kept waiting. Tests set a view model, move the clock by hand with advanceTime, and
 * compare the recorded events with what the view shows. Toasts with a time limit and those that
 * stay until dismissed follow different rules when one meets the other. The last tests cover
 * placement, wrapping, colour and keeping clear of other controls.
 */
#include "OrvaneCore/ui/toast/ToastModifier.h"
#include "OrvaneCore/ui/toast/ToastView.h"
#include "tests/support/MainLoop.h"
#include "tests/support/WidgetHelpers.h"

#include <QTest>
#include <gmock/gmock.h>

namespace orvane {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Style = ToastViewModel::ToastStyle;

// Holds a shown host of 600 by 400 with its toast. The order of the members matters: events
// outlives the host whose callback writes to it, and the view can be found only once toast() has
// attached it. Both toasts and view refer to objects that a test must not use after resetting
// host.
struct ToastModifierTest : Test {
    std::vector<std::string> events;
    std::unique_ptr<QWidget> host = std::make_unique<QWidget>();
    // The model must still be set while its dismissal is reported, so the callback checks that
    // before noting the id.
    ToastModifier& toasts = toast(*host, [this](const ToastViewModel& toast) {
        EXPECT_TRUE(toasts.viewModel());
        events.push_back("dismissed " + toast.id);
    });
    ToastView& view = *host->findChild<ToastView*>();

    ToastModifierTest() {
        host->resize(600, 400);
        host->show();
    }

    // The message is "Saved " and the id, which is what the tests expect as the view's accessible
    // name.
    void show(const std::string& id, std::uint64_t milliseconds, std::function<void()> onTap = {}) {
        toasts.setViewModel(ToastViewModel{id, Style::info, "Saved " + id, std::move(onTap), milliseconds});
    }

    /// Runs the slide to its end.
    void finishTransition() {
        // Moving an animation to its full duration applies its end value at once, with no wait for
        // real time.
        for (QVariantAnimation* animation : toasts.findChildren<QVariantAnimation*>())
            animation->setCurrentTime(animation->duration());
    }
};

TEST_F(ToastModifierTest, GoesAwayWhenItsTimeIsUp) {
    show("a", 3000);
    test::advanceTime(2999ms);
    EXPECT_TRUE(view.isVisible());
    EXPECT_THAT(events, IsEmpty());

    // This completes the 3000 ms. The slide is then run to its end before the view is expected to
    // be hidden.
    test::advanceTime(1ms);
    finishTransition();
    EXPECT_THAT(events, ElementsAre("dismissed a"));
    EXPECT_FALSE(toasts.viewModel());
    EXPECT_FALSE(view.isVisible());
}

TEST_F(ToastModifierTest, TheShortestTimeIsAtOnceAndTheLongestDoesNotOverflow) {
    show("short", 0);
    test::advanceTime(0ms);
    // UINT64_MAX milliseconds does not fit a signed 64-bit count; a wrapped value could fire
    // early, which the year below would reveal.
    show("long", UINT64_MAX);
    test::advanceTime(24h * 365);
    EXPECT_THAT(events, ElementsAre("dismissed short"));
}

TEST_F(ToastModifierTest, AClickRunsTheTapActionThenDismissesOnce) {
    show("a", 1000, [this] { events.push_back("tapped"); });
    QTest::mouseClick(&view, Qt::LeftButton);
    // The toast is already dismissed, so neither this click nor the time running out below may add
    // an event.
    QTest::mouseClick(&view, Qt::LeftButton);
    test::advanceTime(1s);
    EXPECT_THAT(events, ElementsAre("tapped", "dismissed a"));
}

TEST_F(ToastModifierTest, ATapActionMayDestroyTheHost) {
    // The host is destroyed from inside the click, and the view with it. The code that called the
    // action must not touch them afterwards, and no dismissal is reported.
    show("a", 1000, [this] { host.reset(); });
    view.click();
    test::advanceTime(1s);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ToastModifierTest, ClearingIsSilentAndTheNextToastGetsItsOwnTime) {
    show("a", 1000);
    // Clearing must also stop the first timer: its 1000 ms would otherwise run out within the 1999
    // ms below and take "b" away.
    toasts.setViewModel(std::nullopt);
    show("b", 2000);
    test::advanceTime(1999ms);
    finishTransition();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(view.isVisible());
}

TEST_F(ToastModifierTest, AReplacementKeepsTheTimeThatWasLeft) {
    show("a", 1000);
    test::advanceTime(600ms);
    // "a" had 1000 - 600 = 400 ms left, and "b" gets those instead of its own 5000.
    show("b", 5000);
    EXPECT_EQ(view.accessibleName(), "Saved b");
    test::advanceTime(400ms);
    EXPECT_THAT(events, ElementsAre("dismissed b"));
}

TEST_F(ToastModifierTest, AMessageThatMustStayOutlastsTheOneItReplacesAndLendsNoTime) {
    show("a", 1000);
    test::advanceTime(600ms);
    // The 400 ms left of "a" must not pass to this one, or it would vanish during the year that
    // follows.
    show("stay", ToastViewModel::kUntilDismissed);
    test::advanceTime(24h * 365);
    finishTransition();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(view.isVisible());

    // A passing toast waits for it, and then has its own time, not what was left of the one that stayed.
    show("b", 2000);
    // The click dismisses "stay" and brings up "b", whose 2000 ms start only now: 1999 and then 1.
    view.click();
    EXPECT_THAT(events, ElementsAre("dismissed stay"));
    test::advanceTime(1999ms);
    EXPECT_THAT(events, ElementsAre("dismissed stay"));
    test::advanceTime(1ms);
    EXPECT_THAT(events, ElementsAre("dismissed stay", "dismissed b"));

    show("stay again", ToastViewModel::kUntilDismissed);
    view.click();
    EXPECT_THAT(events, ElementsAre("dismissed stay", "dismissed b", "dismissed stay again"));
}

// A warning that the user must act on ("the job may have arrived") is not swept away by a toast that passes: that
// one waits, the latest in place of those before, and shows once the warning is clicked away.
TEST_F(ToastModifierTest, APassingToastWaitsBehindAMessageThatMustStay) {
    show("warning", ToastViewModel::kUntilDismissed);
    show("sent", 5000);
    // Far longer than the 5000 ms of "sent", whose time must not run while it waits.
    test::advanceTime(24h);
    finishTransition();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(view.accessibleName(), "Saved warning");
    EXPECT_EQ(toasts.viewModel().value().id, "warning");
    EXPECT_EQ(toasts.waitingViewModel().value().id, "sent");
    show("sent again", 3000);
    // There is room for one waiting toast; the newer one takes the place of "sent" without an
    // event.
    EXPECT_EQ(toasts.waitingViewModel().value().id, "sent again");
    EXPECT_THAT(events, IsEmpty());

    // A second warning replaces the first; the passing toast still waits.
    show("second warning", ToastViewModel::kUntilDismissed);
    EXPECT_EQ(view.accessibleName(), "Saved second warning");
    EXPECT_EQ(toasts.waitingViewModel().value().id, "sent again");

    // The waiting toast comes up within the click itself and has its full 3000 ms from here.
    view.click();
    EXPECT_THAT(events, ElementsAre("dismissed second warning"));
    EXPECT_EQ(view.accessibleName(), "Saved sent again");
    EXPECT_FALSE(toasts.waitingViewModel());
    test::advanceTime(2999ms);
    EXPECT_TRUE(toasts.viewModel());
    test::advanceTime(1ms);
    finishTransition();
    EXPECT_THAT(events, ElementsAre("dismissed second warning", "dismissed sent again"));
    EXPECT_FALSE(view.isVisible());

    // The owner's clearing takes the waiting toast with the warning.
    show("warning", ToastViewModel::kUntilDismissed);
    show("sent", 5000);
    toasts.setViewModel(std::nullopt);
    EXPECT_FALSE(toasts.viewModel());
    EXPECT_FALSE(toasts.waitingViewModel());
    test::advanceTime(24h);
    finishTransition();
    EXPECT_FALSE(view.isVisible());
    // The list is as before the clearing: neither the warning nor the toast behind it was
    // reported.
    EXPECT_THAT(events, ElementsAre("dismissed second warning", "dismissed sent again"));
}

TEST_F(ToastModifierTest, FloatsAboveTheBottomCentreAndWrapsToStayInside) {
    show("a", 1000);
    finishTransition();
    // The toast is not shown again after this, so it has to follow the host's resize by itself.
    host->resize(500, 300);
    const int oneLine = view.height();
    // Half of 500, with one pixel of tolerance because QRect::center() rounds to whole pixels.
    EXPECT_NEAR(view.geometry().center().x(), 250, 1);
    EXPECT_EQ(view.y() + view.height(), 300 - 24);

    // A run of 150 letters has no space to break at, yet must still wrap to fit the width.
    show(std::string(150, 'x'), 1000);
    EXPECT_TRUE(host->rect().contains(view.geometry()));
    EXPECT_GT(view.height(), oneLine);
}

TEST_F(ToastModifierTest, TheStyleAndTheAppearancePickTheColour) {
    const auto fill = [this](Style style) {
        // The id, the tap action and the time keep their defaults. Setting the model again is what
        // applies a new style.
        toasts.setViewModel(ToastViewModel{.style = style, .message = "Text"});
        finishTransition();
        EXPECT_FALSE(view.icon().isNull());
        return test::colorAt(view, {view.width() / 2, 3});
    };
    EXPECT_EQ(fill(Style::warning), QColor(0xF28C33));
    EXPECT_EQ(fill(Style::error), QColor(0xCC4D4D));
    EXPECT_EQ(fill(Style::success), QColor(0x66B366));
    // Info and update have no fixed colour here; they take the palette's highlight.
    EXPECT_EQ(fill(Style::info), view.palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(fill(Style::update), fill(Style::info));

    const test::ScopedDarkPalette dark;
    EXPECT_EQ(fill(Style::warning), QColor(0xFFB34D));
}

TEST_F(ToastModifierTest, ComesToRestAboveTheControlsItKeepsClearOf) {
    auto* footer = new QWidget(host.get());
    // Covers y from 340 down to the foot of the 400 pixel host, right across the path of a centred
    // toast.
    footer->setGeometry(0, 340, 600, 60);  // the whole width, as a form's buttons
    auto* corner = new QWidget(host.get());
    // Starts at x 560, so it shares the toast's height range but not its columns.
    corner->setGeometry(560, 300, 40, 100);  // a badge off to the side
    footer->show();
    corner->show();
    toasts.keepClearOf(*footer);
    toasts.keepClearOf(*corner);
    show("a", 1000);
    finishTransition();
    const QRect rest = toasts.restingGeometry();
    EXPECT_EQ(view.geometry(), rest);
    EXPECT_FALSE(rest.intersects(footer->geometry()));
    EXPECT_LE(rest.bottom(), footer->y());

    // Without the footer it rests at the foot of the host, the badge at the side not in its way.
    footer->hide();
    // A hidden control no longer counts, so the resting place drops below y 340 even though the
    // badge begins at 300.
    EXPECT_FALSE(toasts.restingGeometry().intersects(corner->geometry()));
    EXPECT_GT(toasts.restingGeometry().bottom(), footer->y());
    // The view itself must have moved when the footer was hidden, not just the computed geometry.
    EXPECT_EQ(view.geometry(), toasts.restingGeometry());
}

}  // namespace
}  // namespace orvane
