#pragma once

#include "OrvaneCore/ui/controls/AsyncButton.h"

#include <QWidget>

class QPushButton;

namespace penloom {

/// The bottom of the feedback window: Cancel, and Send with its progress while the message travels.
class FeedbackFooterView : public QWidget {
    Q_OBJECT

public:
    FeedbackFooterView(std::function<void()> onCancel, orvane::AsyncButton::Action onSubmit, QWidget* parent = nullptr);

    void setDisableCancel(bool isDisabled);
    void setDisableSubmit(bool isDisabled);

    [[nodiscard]] QPushButton& cancelButton() const noexcept { return *cancelButton_; }
    [[nodiscard]] orvane::AsyncButton& submitButton() const noexcept { return *submitButton_; }

private:
    QPushButton* cancelButton_;
    orvane::AsyncButton* submitButton_;
};

}  // namespace penloom
