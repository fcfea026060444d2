#pragma once

#include "Penloom/inspector/model/StyleTabModel.h"

#include <QWidget>

namespace penloom {

class LengthParameterControl;
class ParameterControl;
class PositionAnchorPicker;

/// The style tab's transform rows: the anchor picker, scale, rotation and the offset from the centre of the drawable
/// area, over the tab's model. The offsets reach across the whole paper; a typed scale may go as far as a canvas
/// gesture takes it. A row shows the first selected layer's value, with the hint
/// "Mixed" when the others differ.
class TransformSection : public QWidget {
    Q_OBJECT

public:
    /// `model` must outlive the section.
    explicit TransformSection(StyleTabModel& model, QWidget* parent = nullptr);

    /// Shows the values and the paper's ranges as they are now, in place.
    void refresh();

    [[nodiscard]] PositionAnchorPicker& anchorPicker() const noexcept { return *anchor_; }
    [[nodiscard]] ParameterControl& scaleRow() const noexcept { return *scale_; }
    [[nodiscard]] ParameterControl& rotationRow() const noexcept { return *rotation_; }
    [[nodiscard]] LengthParameterControl& offsetRow(TransformField field) const;

private:
    StyleTabModel& model_;
    PositionAnchorPicker* anchor_;
    ParameterControl* scale_;
    ParameterControl* rotation_;
    LengthParameterControl* offsetX_;
    LengthParameterControl* offsetY_;
    double shownWidthMM_ = 0;  ///< The paper whose size the offset ranges follow.
    double shownHeightMM_ = 0;
};

}  // namespace penloom
