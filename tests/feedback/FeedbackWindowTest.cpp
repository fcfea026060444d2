/*
 * Drives the feedback window as a user would and checks its widgets, its model and the draft file
 * on disk together. The fixture supplies the model, a client whose answer each test can replace,
 * and the path of the draft. Sending runs beside the main thread, so tests wait on latches or turn
 * the main loop until the result has reached the window. Several tests open a second window to see
 * what the draft brought back.
 */
#include "OrvaneCore/networking/APIError.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/toast/ToastModifier.h"
#include "OrvaneCore/ui/toast/ToastView.h"
#include "Penloom/feedback/FeedbackFooterView.h"
#include "Penloom/feedback/FeedbackHeaderView.h"
#include "Penloom/feedback/FormFieldHeader.h"
#include "Penloom/feedback/FormTextEditor.h"
#include "Penloom/feedback/FormTextField.h"
#include "Penloom/feedback/SubmitFeedbackWindow.h"
#include "Penloom/foundation/Localization.h"
#include "tests/feedback/model/FeedbackTestEnvironment.h"
#include "tests/support/MainLoop.h"
#include "tests/support/WidgetHelpers.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVariantAnimation>
#include <gmock/gmock.h>

#include <latch>

namespace penloom {
namespace {

using Model = SubmitFeedbackViewModel;

class FeedbackWindowTest : public testing::Test, protected test::FeedbackModelFixture {
protected:
    /// A shown window over a fresh model; counts the openings of the help page.
    std::unique_ptr<SubmitFeedbackWindow> open() {
        auto window = std::make_unique<SubmitFeedbackWindow>([this] { ++faqOpenings; }, make());
        window->show();
        return window;
    }

    static void type(QWidget& widget, const QString& text) {
        widget.setFocus();
        QTest::keyClicks(&widget, text);
    }

    static QPushButton& sendButton(const SubmitFeedbackWindow& window) {
        return window.footer().submitButton().button();
    }
    // Asks both the wrapper and the button inside it, since either one could block a click.
    static bool isSendEnabled(const SubmitFeedbackWindow& window) {
        return window.footer().submitButton().isEnabled() && sendButton(window).isEnabled();
    }

    int faqOpenings = 0;
};

TEST_F(FeedbackWindowTest, TypingEditsTheModelAndEnablesSend) {
    const auto window = open();
    EXPECT_EQ(window->windowTitle().toStdString(), localizedString("Feedback.Header.title"));
    EXPECT_EQ(window->size(), window->maximumSize());  // the design's size, where the screen has room for it
    EXPECT_GE(window->width(), 640);
    EXPECT_GE(window->height(), 520);
    EXPECT_EQ(window->nameField().field().text(), "Ada Lovelace");
    EXPECT_FALSE(isSendEnabled(*window));

    QPlainTextEdit& editor = window->feedbackEditor().editor();
    type(editor, "123456789");
    // Nine characters are one too few to send; the tenth enables the button.
    EXPECT_EQ(window->viewModel().feedback(), "123456789");
    EXPECT_FALSE(isSendEnabled(*window));
    type(editor, "0");
    EXPECT_TRUE(isSendEnabled(*window));
    // Had the editor been rebuilt when the model changed, the focus would be lost and typing would
    // break off.
    EXPECT_EQ(window->focusWidget(), &editor);  // updated in place

    QLineEdit& name = window->nameField().field();
    name.selectAll();
    // Clears the selected name, which the model had filled in.
    QTest::keyClick(&name, Qt::Key_Delete);  // an empty name does not stop sending
    EXPECT_EQ(window->viewModel().userName(), "");
    EXPECT_TRUE(isSendEnabled(*window));
}

TEST_F(FeedbackWindowTest, FieldsCutAtTheirLimitAndCountNearIt) {
    const auto window = open();
    QLineEdit& name = window->nameField().field();
    name.selectAll();
    // One insertion of 150 characters passes the limit of 100 in a single step, which typing
    // cannot do. The field and the model must both end at 100.
    name.insert(QString(150, 'p'));  // as a paste
    EXPECT_EQ(name.text(), QString(100, 'p'));
    EXPECT_EQ(window->viewModel().userName(), std::string(100, 'p'));

    QLabel& counter = window->nameField().header().counter();
    EXPECT_TRUE(counter.isVisibleTo(window.get()));
    EXPECT_EQ(counter.text(), "100 / 100");
    EXPECT_EQ(counter.palette().color(counter.foregroundRole()),
              orvane::resolved(orvane::colors::Result::error, counter.palette()));

    name.setText(QString(79, 'p'));
    // Qt sends textEdited for a user's edits and not for setText, so the test sends it by hand. At
    // 79 of 100 characters the counter is hidden again.
    Q_EMIT name.textEdited(name.text());
    EXPECT_FALSE(counter.isVisibleTo(window.get()));

    QPlainTextEdit& editor = window->feedbackEditor().editor();
    editor.setPlainText(QString(5200, 'm'));
    EXPECT_EQ(editor.toPlainText().size(), 5000);
    EXPECT_EQ(window->viewModel().feedback().size(), 5000U);
    EXPECT_EQ(window->feedbackEditor().header().counter().text(), "5000 / 5000");
}

TEST_F(FeedbackWindowTest, FieldsAreReadOnlyWhileSendingAndTheThanksClosesTheWindow) {
    // The first latch tells the test that the request has reached the client, the second holds the
    // answer back. The answer has to run on another thread, because the main thread blocks in
    // arrived.wait().
    std::latch arrived(1);
    std::latch release(1);
    client->answer = [&] {
        arrived.count_down();
        release.wait();
    };
    const auto window = open();
    window->viewModel().setFeedback("Please add a spiral pattern");
    sendButton(*window).click();
    arrived.wait();

    // Up to the release, checks use EXPECT, which carries on after a failure. A fatal one would
    // leave the test while the client still waits on a latch that is about to be destroyed.
    EXPECT_TRUE(window->nameField().field().isReadOnly());
    EXPECT_TRUE(window->emailField().field().isReadOnly());
    EXPECT_TRUE(window->feedbackEditor().editor().isReadOnly());
    EXPECT_TRUE(window->footer().submitButton().isPerformingTask());
    // The draft is on disk before the answer is known, so a failed sending cannot lose the
    // message.
    EXPECT_EQ(FeedbackCache(draft).load(), "Please add a spiral pattern");

    release.count_down();
    // The result reaches the model through the main loop, which has to turn before isSubmitting
    // changes.
    ASSERT_TRUE(test::runUntil([&] { return !window->viewModel().isSubmitting(); }));
    // During the pause with the thanks, Cancel and Send both stay disabled; the window closes by
    // itself when the time is up.
    EXPECT_FALSE(window->footer().cancelButton().isEnabled());
    EXPECT_FALSE(isSendEnabled(*window));
    ASSERT_TRUE(window->toast().viewModel());
    EXPECT_EQ(window->toast().viewModel()->message, localizedString("Feedback.Success.message"));
    // Success deletes the draft at once, before the window closes.
    EXPECT_FALSE(std::filesystem::exists(draft));

    test::advanceTime(Model::kSuccessPause);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->viewModel().feedback(), "");
    EXPECT_FALSE(std::filesystem::exists(draft));  // closing after the thanks keeps nothing
}

TEST_F(FeedbackWindowTest, AFailureShowsItsNoticeAndKeepsTheMessage) {
    // Throwing in place of answering stands for a server that replies with status 503, the number
    // the notice must show.
    client->answer = [] { throw orvane::APIError(orvane::HTTPStatusCode(503), std::nullopt); };
    const auto window = open();
    // Taken before the notice appears, to prove at the end that the window returns to the same
    // height.
    const int height = window->height();
    type(window->feedbackEditor().editor(), "The preview freezes on large files");
    sendButton(*window).click();
    ASSERT_TRUE(test::runUntil([&] { return window->toast().viewModel().has_value(); }));

    EXPECT_EQ(window->toast().viewModel()->message, localizedFormat("Feedback.Error.server%lld", 503));
    EXPECT_EQ(window->feedbackEditor().editor().toPlainText(), "The preview freezes on large files");
    EXPECT_FALSE(window->feedbackEditor().editor().isReadOnly());
    EXPECT_TRUE(isSendEnabled(*window));
    EXPECT_TRUE(window->footer().cancelButton().isEnabled());
    EXPECT_EQ(FeedbackCache(draft).load(), "The preview freezes on large files");

    // The notice rests above the footer, leaving Cancel and Send free to press.
    for (QVariantAnimation* slide : window->toast().findChildren<QVariantAnimation*>())
        slide->setCurrentTime(slide->duration());
    // The slides were moved to their ends first, so the geometry read from here on is the resting
    // place and not a point on the way.
    const auto* notice = window->findChild<orvane::ToastView*>();
    ASSERT_NE(notice, nullptr);
    for (const QWidget* button :
         {static_cast<QWidget*>(&window->footer().cancelButton()), static_cast<QWidget*>(&sendButton(*window))}) {
        // A widget's own position is relative to its parent, so the corner is mapped into the
        // window before the areas are compared.
        const QRect area(button->mapTo(window.get(), QPoint()), button->size());
        EXPECT_FALSE(notice->geometry().intersects(area));
    }
    // Nor does it cover the message: the window makes room for it, and the message box stays whole in view.
    QApplication::processEvents();
    const QWidget& box = window->feedbackEditor().editor();
    const QRect boxArea(box.mapTo(window.get(), QPoint()), box.size());
    EXPECT_FALSE(notice->geometry().intersects(boxArea))
        << "notice from " << notice->geometry().top() << ", box to " << boxArea.bottom();
    // Climbs from the message box to the scroll area around it. Its viewport is the part of the
    // form that can be seen, so holding the whole box means that nothing of it is scrolled away.
    const QWidget* formView = box.parentWidget();
    while (formView && !qobject_cast<const QAbstractScrollArea*>(formView))
        formView = formView->parentWidget();
    ASSERT_NE(formView, nullptr);
    const QWidget& shown = *static_cast<const QAbstractScrollArea*>(formView)->viewport();
    EXPECT_TRUE(QRect(shown.mapTo(window.get(), QPoint()), shown.size()).contains(boxArea));

    // Once it has gone, so has the room.
    EXPECT_GT(window->height(), height);
    // A click dismisses the notice. The layout follows once events are processed, and only then
    // can the sizes be compared.
    window->findChild<orvane::ToastView*>()->click();
    QApplication::processEvents();
    EXPECT_EQ(window->height(), height);
    EXPECT_EQ(QRect(box.mapTo(window.get(), QPoint()), box.size()), boxArea);
}

TEST_F(FeedbackWindowTest, ClosingKeepsTheMessageAndCancelDropsIt) {
    auto window = open();
    type(window->feedbackEditor().editor(), "Half-written idea");
    window->emailField().field().setText("ada@example.com");
    window->close();
    // The new window is built before the assignment destroys the old one, so the draft must have
    // been written by close, not by the destructor.
    window = open();
    EXPECT_EQ(window->feedbackEditor().editor().toPlainText(), "Half-written idea");
    EXPECT_EQ(window->emailField().field().text(), "");  // never kept

    // Cancel differs from closing in that it deletes the draft, so the next window starts empty.
    window->footer().cancelButton().click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(std::filesystem::exists(draft));
    window = open();
    EXPECT_EQ(window->feedbackEditor().editor().toPlainText(), "");
}

TEST_F(FeedbackWindowTest, EscapeAndControlWCloseKeepingTheMessage) {
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
        auto window = open();
        // Qt matches a window's shortcuts only while that window is active, so it is activated
        // before the keys are sent.
        QApplication::setActiveWindow(window.get());
        QPlainTextEdit& editor = window->feedbackEditor().editor();
        type(editor, "Half-written idea");
        QTest::keyClick(&editor, keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(window->isVisible());
        window = open();
        EXPECT_EQ(window->feedbackEditor().editor().toPlainText(), "Half-written idea");
        // Drops the draft, so that the next key starts with an empty editor; otherwise its text
        // would be typed onto the restored one.
        window->footer().cancelButton().click();
    }
}

TEST_F(FeedbackWindowTest, TheLinkOpensTheQuestionsAndEveryControlTakesFocus) {
    const auto window = open();
    window->header().faqButton().click();
    EXPECT_EQ(faqOpenings, 1);

    // The list type is spelled out because the controls are of different classes and need QWidget
    // as their common base.
    for (QWidget* control : std::initializer_list<QWidget*>{
             &window->nameField().field(), &window->emailField().field(), &window->feedbackEditor().editor(),
             &window->footer().cancelButton(), &window->header().faqButton()}) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0);
    }
    // By default a QPlainTextEdit takes Tab as a character, and keyboard users could not move on
    // to the buttons.
    EXPECT_TRUE(window->feedbackEditor().editor().tabChangesFocus());
}

}  // namespace
}  // namespace penloom
