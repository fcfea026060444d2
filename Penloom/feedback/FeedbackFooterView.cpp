/*
 * Lays out a cancel button and an asynchronous submit button at the two ends of a row and hands
 * each its callback. Whether they are enabled is set from outside, for each button separately.
 */
#include "Penloom/feedback/FeedbackFooterView.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "Penloom/foundation/Localization.h"

#include <QBoxLayout>
#include <QPushButton>

namespace penloom {

FeedbackFooterView::FeedbackFooterView(std::function<void()> onCancel, orvane::AsyncButton::Action onSubmit,
                                       QWidget* parent)
    : QWidget(parent), cancelButton_(new QPushButton(orvane::toQt(localizedString("Generic.Cancel.buttonTitle")))),
      submitButton_(new orvane::AsyncButton(
          [](bool isRunning) {
              return orvane::toQt(localizedString(isRunning ? "Feedback.Send.buttonTitle" : "Generic.Send.buttonTitle"));
          },
          std::move(onSubmit))) {
    // The buttons were created without a parent; adding them to this layout makes the widget their
    // owner.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    cancelButton_->setObjectName("cancelButton");
    // In a QDialog an auto-default button becomes the default one when it gains focus.
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, [cancel = std::move(onCancel)] {
        // Calling an empty std::function would throw, so a missing callback makes the click do
        // nothing.
        if (cancel)
            cancel();
    });
    row->addWidget(cancelButton_);
    row->addStretch();
    submitButton_->setObjectName("submitButton");
    // The prominent button: drawn as the default, without taking Return from the message editor.
    submitButton_->button().setDefault(true);
    submitButton_->button().setAutoDefault(false);
    row->addWidget(submitButton_);
}

void FeedbackFooterView::setDisableCancel(bool isDisabled) {
    cancelButton_->setEnabled(!isDisabled);
}

void FeedbackFooterView::setDisableSubmit(bool isDisabled) {
    submitButton_->setEnabled(!isDisabled);
}

}  // namespace penloom
