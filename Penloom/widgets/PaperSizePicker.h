#pragma once

#include <QComboBox>

class QFontMetrics;
class QStyleOptionComboBox;

namespace penloom {

/// A picker of paper sizes, whose labels end in their size in brackets, "A4 (210 × 297 mm)". Where it is narrower than
/// the chosen label, the name is cut short with an ellipsis and the size stays whole; the whole label is its tool tip.
class PaperSizePicker : public QComboBox {
public:
    explicit PaperSizePicker(QWidget* parent = nullptr);

    /// The text that the closed picker shows.
    [[nodiscard]] QString shownText() const;

    /// `label` fitted into `width` pixels of `metrics`: the name is shortened first, then, where even the size does
    /// not fit, the whole label.
    [[nodiscard]] static QString elided(const QString& label, const QFontMetrics& metrics, int width);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QString shownText(const QStyleOptionComboBox& option) const;
};

}  // namespace penloom
