#pragma once

#include <QLabel>

namespace penloom {

/// A one-line label that may be narrower than its text: it then shows the text cut short with an ellipsis, and the
/// whole text as its tool tip. `text()` stays the whole text.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace penloom
