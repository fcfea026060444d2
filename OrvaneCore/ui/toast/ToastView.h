#pragma once

#include "OrvaneCore/utilities/ToastViewModel.h"

#include <QAbstractButton>

namespace orvane {

/// Draws one toast: its symbol and message in white on a rounded box in the style's colour.
class ToastView : public QAbstractButton {
    Q_OBJECT

public:
    explicit ToastView(QWidget* parent = nullptr);

    /// Shows the style and the message of `viewModel`.
    void setContent(const ToastViewModel& viewModel);
    /// From 0, unseen, to 1.
    void setOpacity(double opacity);

    /// The size of the content, its message wrapped where one line would be wider than `maxWidth`.
    [[nodiscard]] QSize sizeWithin(int maxWidth) const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] int symbolSide() const;
    [[nodiscard]] QMargins messageMargins() const;

    ToastViewModel::ToastStyle style_ = ToastViewModel::ToastStyle::info;
    QString message_;
    double opacity_ = 1;
};

}  // namespace orvane
