#pragma once

#include "Penloom/inspector/model/AnchorPicker.h"

#include <QWidget>

#include <functional>

namespace penloom {

/// A three-by-three grid of cells with which the user aligns a layer: each cell stands for the anchor where it lies.
/// It reports clicks, also on the selected cell, and never changes its selection itself. Keyboard: the arrows move the
/// focused cell, Space or Return chooses it.
class PositionAnchorPicker : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCellSide = 16;
    static constexpr int kGap = 2;
    static constexpr int kMargin = 4;

    explicit PositionAnchorPicker(std::function<void(PositionAnchor)> onSelect, QWidget* parent = nullptr);

    void setSelected(std::optional<PositionAnchor> anchor);
    [[nodiscard]] const AnchorPicker& model() const noexcept { return model_; }
    /// The cell's rectangle in this widget.
    [[nodiscard]] static QRect cellRect(PositionAnchor anchor);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] static std::optional<PositionAnchor> anchorAt(QPoint point);
    void setHovered(std::optional<PositionAnchor> anchor);

    std::function<void(PositionAnchor)> onSelect_;
    AnchorPicker model_;
    PositionAnchor focusCell_ = PositionAnchor::center;
};

}  // namespace penloom
