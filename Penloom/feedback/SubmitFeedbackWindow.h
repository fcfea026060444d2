#pragma once

#include "Penloom/feedback/model/SubmitFeedbackViewModel.h"

#include <QWidget>

namespace orvane {
class ToastModifier;
}

namespace penloom {

class FeedbackFooterView;
class FeedbackHeaderView;
class FormTextEditor;
class FormTextField;

/// The feedback window: header, the name, e-mail and message fields, and Cancel and Send, over a model of its own
/// that it creates with the window. 640 by 520, not resizable. Closing it keeps the message as a draft.
class SubmitFeedbackWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr std::string_view kIdentifier = "SubmitFeedbackWindow";

    /// `openFAQ` shows the help page of frequently asked questions.
    explicit SubmitFeedbackWindow(std::function<void()> openFAQ,
                                  std::shared_ptr<SubmitFeedbackViewModel> viewModel = SubmitFeedbackViewModel::make(),
                                  QWidget* parent = nullptr);

    [[nodiscard]] SubmitFeedbackViewModel& viewModel() const noexcept { return *viewModel_; }
    [[nodiscard]] FormTextField& nameField() const noexcept { return *nameField_; }
    [[nodiscard]] FormTextField& emailField() const noexcept { return *emailField_; }
    [[nodiscard]] FormTextEditor& feedbackEditor() const noexcept { return *feedbackEditor_; }
    [[nodiscard]] FeedbackHeaderView& header() const noexcept { return *header_; }
    [[nodiscard]] FeedbackFooterView& footer() const noexcept { return *footer_; }
    [[nodiscard]] orvane::ToastModifier& toast() const noexcept { return *toast_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// Brings every control in line with the model, in place.
    void refresh();
    void makeRoomForTheNotice();

    std::shared_ptr<SubmitFeedbackViewModel> viewModel_;
    FeedbackHeaderView* header_;
    FormTextField* nameField_;
    FormTextField* emailField_;
    FormTextEditor* feedbackEditor_;
    FeedbackFooterView* footer_;
    orvane::ToastModifier* toast_;
    QWidget* toastRoom_ = nullptr;  ///< Above the footer, as high as the notice needs while one is shown.
    int largestHeight_ = 0;         ///< Without the notice's room.
    int grownBy_ = 0;               ///< For the notice's room, as far as the screen let the window grow.
    platform::Connection modelChanged_;
};

}  // namespace penloom
