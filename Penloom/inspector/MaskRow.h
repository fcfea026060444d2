#pragma once

#include "Penloom/document/layer/records/LayerMask.h"

#include <QWidget>

#include <functional>

class QToolButton;

namespace penloom {

/// One mask in the masks section: the shape's icon and name and a delete button. A click selects the mask. It only
/// shows and reports.
class MaskRow : public QWidget {
    Q_OBJECT

public:
    MaskRow(const LayerMask& mask, std::function<void()> onSelect, std::function<void()> onDelete,
            QWidget* parent = nullptr);

    void setSelected(bool isSelected);
    [[nodiscard]] bool isSelected() const noexcept { return isSelected_; }
    [[nodiscard]] QToolButton& deleteButton() const noexcept { return *delete_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> onSelect_;
    QToolButton* delete_;
    bool isSelected_ = false;
};

}  // namespace penloom
