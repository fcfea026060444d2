/*
 * Binds the controls for alignment, scale, rotation and offset to the style tab's model. The rows
 * read, write and commit through small callbacks, while the anchor picker and the header's reset
 * change the model directly and then call `refresh`, since one such action can alter what several
 * rows show. `refresh` also follows the paper's size, from which the offset ranges are derived.
 */
#include "Penloom/inspector/TransformSection.h"

#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/PositionAnchorPicker.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {
namespace {

/// A corner drag on the canvas stops at 0.01; a document keeps scales up to 1000.
constexpr platform::ClosedRange<double> kGestureScaleLimits{0.01, 1000};

}  // namespace

TransformSection::TransformSection(StyleTabModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* column = new QVBoxLayout(this);
    setSectionMargins(*column);
    column->setSpacing(4);
    column->addWidget(new ResettableSectionHeader(localizedText("Inspector.Style.transformHeader"), {}, [this] {
        model_.resetTransform();
        refresh();
    }));
    const auto commit = [this] { model_.commitTransform(); };
    // `read` and `write` make one callback per field. The returned lambdas copy `this` and the
    // field, so they stay valid after the constructor's locals are gone.
    const auto read = [this](TransformField field) { return [this, field] { return model_.transformValue(field); }; };
    const auto write = [this](TransformField field) {
        return [this, field](double value) { model_.setTransformValue(field, value); };
    };
    anchor_ = new PositionAnchorPicker([this](PositionAnchor anchor) {
        model_.align(anchor);
        refresh();
    });
    anchor_->setAccessibleName(localizedText("Inspector.Style.alignLabel"));
    auto* alignRow = new QHBoxLayout;
    alignRow->setContentsMargins(0, 0, 0, 0);
    alignRow->addWidget(new QLabel(localizedText("Inspector.Style.alignLabel")), 0, Qt::AlignTop);
    alignRow->addStretch(1);
    alignRow->addWidget(anchor_, 0, Qt::AlignTop);
    column->addLayout(alignRow);
    // The two ranges differ on purpose: a scale of 8 lies outside the row's 0.1 to 5 but inside
    // `entryRange`, so it can still be typed.
    scale_ = new ParameterControl(
        localizedText("Inspector.Style.scaleLabel"),
        ParameterControlModel{.range = {0.1, 5}, .format = NumberFormat{2, "×"}, .entryRange = kGestureScaleLimits},
        read(TransformField::scale), write(TransformField::scale), commit);
    rotation_ = new ParameterControl(localizedText("Inspector.Style.rotationLabel"),
                                     ParameterControlModel{{0, 360}, NumberFormat{1, "°"}},
                                     read(TransformField::rotation), write(TransformField::rotation), commit);
    const DocumentProperties& page = model_.page();
    // Offsets count from the centre, and the range allows a full page width either way: on a page
    // 210 mm wide it runs from -210 to 210.
    offsetX_ = new LengthParameterControl(localizedText("Inspector.Style.offsetXLabel"),
                                          {-page.pageWidthMM(), page.pageWidthMM()}, read(TransformField::offsetX),
                                          write(TransformField::offsetX), commit);
    offsetY_ = new LengthParameterControl(localizedText("Inspector.Style.offsetYLabel"),
                                          {-page.pageHeightMM(), page.pageHeightMM()}, read(TransformField::offsetY),
                                          write(TransformField::offsetY), commit);
    column->addWidget(scale_);
    column->addWidget(rotation_);
    column->addWidget(offsetX_);
    column->addWidget(offsetY_);
    // Needs all five controls to exist, so it comes last.
    refresh();
}

LengthParameterControl& TransformSection::offsetRow(TransformField field) const {
    // Every field other than `offsetY` gives the X row, so scale and rotation must not be asked
    // for here.
    return field == TransformField::offsetY ? *offsetY_ : *offsetX_;
}

void TransformSection::refresh() {
    anchor_->setSelected(model_.currentAnchor());
    const QString mixed = localizedText("Inspector.Style.mixedHint");
    // An empty hint is passed for a field that is not mixed, so that it takes the place of an
    // earlier one.
    const auto hint = [&](TransformField field) { return model_.isMixed(field) ? mixed : QString(); };
    scale_->setHint(hint(TransformField::scale));
    rotation_->setHint(hint(TransformField::rotation));
    offsetX_->setHint(hint(TransformField::offsetX));
    offsetY_->setHint(hint(TransformField::offsetY));
    const DocumentProperties& page = model_.page();
    const double width = page.pageWidthMM();
    const double height = page.pageHeightMM();
    // The ranges are set only when the paper has changed. Turning a 210 by 297 page on its side
    // makes the X range -297 to 297 and the Y range -210 to 210. The remembered sizes start at 0,
    // so the first call sets the ranges too.
    if (width != shownWidthMM_ || height != shownHeightMM_) {
        offsetX_->setRangeMM({-width, width});
        offsetY_->setRangeMM({-height, height});
        shownWidthMM_ = width;
        shownHeightMM_ = height;
    }
    // The values come after the ranges, so an offset is shown against the limits of the current
    // paper.
    scale_->refresh();
    rotation_->refresh();
    offsetX_->refresh();
    offsetY_->refresh();
}

}  // namespace penloom
