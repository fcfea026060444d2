#pragma once

#include <QWidget>

class QLabel;

namespace penloom {

/// A warning icon beside a wrapped text, in an orange that reads on light and dark backgrounds.
class WarningLabel : public QWidget {
public:
    explicit WarningLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    [[nodiscard]] QString text() const;

private:
    QLabel* text_;
};

}  // namespace penloom
