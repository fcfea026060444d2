#include "Penloom/feedback/SubmitFeedbackWindow.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/controls/Separator.h"
#include "OrvaneCore/ui/toast/ToastModifier.h"
#include "OrvaneCore/ui/window/CloseShortcuts.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"
#include "Penloom/feedback/FeedbackFooterView.h"
#include "Penloom/feedback/FeedbackHeaderView.h"
#include "Penloom/feedback/FormTextEditor.h"
#include "Penloom/feedback/FormTextField.h"
#include "Penloom/foundation/Localization.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>

#include <algorithm>

namespace penloom {
namespace {

constexpr QSize kSize(640, 520);
constexpr int kMargin = 16;
constexpr int kFormSpacing = 16;

QString text(std::string_view key) {
    return orvane::toQt(localizedString(key));
}

std::optional<QString> qtText(const std::optional<std::string>& value) {
    return value ? std::optional<QString>(orvane::toQt(*value)) : std::nullopt;
}

/// Whether two notices show the same thing.
bool isSameToast(const std::optional<orvane::ToastViewModel>& a, const std::optional<orvane::ToastViewModel>& b) {
    if (!a || !b)
        return !a && !b;
    return a->id == b->id && a->style == b->style && a->message == b->message;
}

QWidget* withMargins(QWidget* content, QMargins margins) {
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(margins);
    layout->addWidget(content);
    return frame;
}

}  // namespace

SubmitFeedbackWindow::SubmitFeedbackWindow(std::function<void()> openFAQ,
                                           std::shared_ptr<SubmitFeedbackViewModel> viewModel, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      viewModel_(std::move(viewModel)),
      header_(new FeedbackHeaderView("feedback", text("Feedback.Header.title"), text("Feedback.Header.subtitle"),
                                     text("Feedback.Header.faqHelpButtonTitle"), std::move(openFAQ))),
      nameField_(new FormTextField(text("Feedback.Name.label"), text("Feedback.Name.placeholder"),
                                   text("Feedback.Name.helpText"), SubmitFeedbackViewModel::maxNameLength)),
      emailField_(new FormTextField(text("Feedback.Email.label"), text("Feedback.Email.placeholder"),
                                    text("Feedback.Email.helpText"), SubmitFeedbackViewModel::maxEmailLength)),
      feedbackEditor_(new FormTextEditor(text("Feedback.Details.feedbackSectionTitle"),
                                         SubmitFeedbackViewModel::maxFeedbackLength)),
      footer_(new FeedbackFooterView(
          [this] {
              viewModel_->resetForm();
              close();
          },
          [this](orvane::AsyncButton::Completion done) { viewModel_->submitFeedback(std::move(done)); })),
      // A notice that has run out is cleared, so that the next change of the form does not bring it back.
      toast_(&orvane::toast(*this, [this](const orvane::ToastViewModel&) { viewModel_->setToastViewModel({}); })) {
    setObjectName(QString::fromUtf8(kIdentifier.data(), static_cast<qsizetype>(kIdentifier.size())));
    setWindowTitle(text("Feedback.Header.title"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(withMargins(header_, {kMargin, kMargin, kMargin, kMargin}));
    column->addWidget(orvane::makeSeparator());

    auto* form = new QWidget;
    auto* fields = new QVBoxLayout(form);
    fields->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    fields->setSpacing(kFormSpacing);
    fields->addWidget(nameField_);
    emailField_->field().setInputMethodHints(Qt::ImhEmailCharactersOnly);
    fields->addWidget(emailField_);
    fields->addWidget(feedbackEditor_, 1);
    // On a screen too small for the whole form the fields scroll, and the footer's buttons stay in reach.
    auto* formView = new QScrollArea;
    formView->setFrameShape(QFrame::NoFrame);
    formView->setWidgetResizable(true);
    formView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    formView->setWidget(form);
    column->addWidget(formView, 1);
    toastRoom_ = new QWidget;
    toastRoom_->setFixedHeight(0);
    column->addWidget(toastRoom_);

    column->addWidget(orvane::makeSeparator());
    column->addWidget(withMargins(footer_, {kMargin, kMargin, kMargin, kMargin}));

    connect(nameField_, &FormTextField::textEdited, this,
            [this](const QString& value) { viewModel_->setUserName(value.toStdString()); });
    connect(emailField_, &FormTextField::textEdited, this,
            [this](const QString& value) { viewModel_->setUserEmail(value.toStdString()); });
    connect(feedbackEditor_, &FormTextEditor::textEdited, this,
            [this](const QString& value) { viewModel_->setFeedback(value.toStdString()); });

    // The model may outlive the window while a send finishes.
    viewModel_->onFeedbackSubmitted = [model = std::weak_ptr(viewModel_), window = QPointer(this)] {
        if (const auto strong = model.lock())
            strong->resetForm();
        if (window)
            window->close();
    };
    modelChanged_ = viewModel_->changed.connect([this] { refresh(); });
    refresh();

    // The size of the design, or more where the desktop's fonts need it: the message editor keeps its least height.
    // The scroll area hides the form's height from the column, so the form's own height counts instead of the area's.
    const auto heightOf = [](QLayout& layout, int width) {
        return layout.hasHeightForWidth() ? layout.totalHeightForWidth(width) : layout.totalSizeHint().height();
    };
    const int contentHeight =
        heightOf(*column, kSize.width()) - formView->sizeHint().height() + heightOf(*fields, kSize.width());
    // Less height where the screen has less: the form scrolls.
    const int height = std::max(kSize.height(), contentHeight);
    setFixedWidth(kSize.width());
    largestHeight_ = height;
    setMaximumHeight(height);
    resize(kSize.width(), height);
    toast_->keepClearOf(*footer_);
    // Escape leaves the form as it is, a draft for the next time, where Cancel clears it.
    orvane::addCloseShortcuts(*this);
    orvane::fitToScreen(*this);
    feedbackEditor_->setFocus();
}

void SubmitFeedbackWindow::refresh() {
    const SubmitFeedbackViewModel& model = *viewModel_;
    nameField_->setText(orvane::toQt(model.userName()));
    emailField_->setText(orvane::toQt(model.userEmail()));
    feedbackEditor_->setText(orvane::toQt(model.feedback()));
    nameField_->setCounterText(qtText(model.nameCounterText()));
    emailField_->setCounterText(qtText(model.emailCounterText()));
    feedbackEditor_->setCounterText(qtText(model.feedbackCounterText()));
    for (FormTextField* field : {nameField_, emailField_})
        field->setReadOnly(model.isReadOnly());
    feedbackEditor_->setReadOnly(model.isReadOnly());
    footer_->setDisableCancel(model.disableCancel());
    footer_->setDisableSubmit(model.disableSubmit());
    if (!isSameToast(toast_->viewModel(), model.toastViewModel()))
        toast_->setViewModel(model.toastViewModel());
    makeRoomForTheNotice();
}

// The notice rests in room of its own above the footer, covering neither the message nor the buttons. The window grows
// by that room while the notice is shown, as far as the screen lets it; the form scrolls where it cannot.
void SubmitFeedbackWindow::makeRoomForTheNotice() {
    const int room = toast_->viewModel() ? toast_->restingGeometry().height() + orvane::spacing300 : 0;
    if (room == toastRoom_->height())
        return;
    toastRoom_->setFixedHeight(room);
    if (largestHeight_ == 0)
        return;  // still being built
    const int before = height() - grownBy_;
    const int screenHeight = orvane::roomOnScreen(*this).height();
    setMaximumHeight(std::min(largestHeight_ + room, screenHeight));
    const int after = std::min(before + room, maximumHeight());
    grownBy_ = std::max(after - before, 0);
    resize(width(), before + grownBy_);
}

void SubmitFeedbackWindow::closeEvent(QCloseEvent* event) {
    viewModel_->saveDraft();
    QWidget::closeEvent(event);
}

}  // namespace penloom
