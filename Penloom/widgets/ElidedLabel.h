#pragma once

#include <QLabel>
#include <QStringList>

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

/// Each of `texts` as it fits in `width`, cut short with an ellipsis where it is wider, so that texts which differ
/// read differently: cut in the middle where that tells it from the others, else where it keeps the part that does
/// (its end cut off, its start, or both around where it first parts from the text most like it).
[[nodiscard]] QStringList elidedApart(const QStringList& texts, const QFontMetrics& metrics, int width);

}  // namespace penloom
