#pragma once

#include <QWidget>

namespace penloom {

/// A visual style's name on a blue capsule.
class TagChip : public QWidget {
public:
    explicit TagChip(QString label, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString label_;
};

}  // namespace penloom
