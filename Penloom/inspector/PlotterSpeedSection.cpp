/*
 * Offers custom plotter speeds for the selected layers: a switch and one number row per field. The
 * rows read and write through the model, passing the current defaults with every call, and commit
 * when a drag or entry ends. refresh brings the switch, the visibility of the rows, their hints
 * and values back in line with the model.
 */
#include "Penloom/inspector/PlotterSpeedSection.h"

#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

namespace penloom {

PlotterSpeedSection::PlotterSpeedSection(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), model_(editor, selection),
      switch_(new QCheckBox(localizedText("Inspector.Style.plotterSpeedCustomLabel"))) {
    auto* column = new QVBoxLayout(this);
    setSectionMargins(*column);
    column->setSpacing(4);
    column->addWidget(new ResettableSectionHeader(localizedText("Inspector.Style.plotterSpeedHeader"), {}, {}));
    column->addWidget(switch_);
    QLabel* caption =
        orvane::makeSecondaryLabel(localizedText("Inspector.Style.plotterSpeedCustomCaption"), orvane::TextStyle::footnote);
    caption->setWordWrap(true);
    column->addWidget(caption);
    // Turning the switch writes to the model first, and refresh then shows or hides the rows from
    // what the model reports.
    connect(switch_, &QCheckBox::toggled, this, [this](bool isOn) {
        model_.setCustom(isOn, currentDefaults());
        refresh();
    });
    for (const PlotterSpeedField field : PlotterSpeedSectionModel::kFields) {
        const platform::ClosedRange<int> range = PlotterSpeedSectionModel::range(field);
        auto* row = new ParameterControl(
            localizedText(PlotterSpeedSectionModel::labelKey(field)),
            ParameterControlModel{.range = {double(range.lower), double(range.upper)}, .isInteger = true},
            [this, field] { return double(model_.value(field, currentDefaults())); },
            [this, field](double value) { model_.setValue(field, static_cast<std::int64_t>(value), currentDefaults()); },
            [this] { model_.commit(); });
        // Stored under the field's enum value, the index that row uses to find it again.
        rows_[static_cast<std::size_t>(field)] = row;
        column->addWidget(row);
    }
    // Must follow the loop, since refresh dereferences the row of every field.
    refresh();
}

PlotterSpeedSection::~PlotterSpeedSection() {
    // Closes an edit whose commit has not come yet, such as a drag cut short when the section goes
    // away.
    model_.commit();
}

void PlotterSpeedSection::setDefaults(std::optional<InkrelaySpeedDefaults> defaults) {
    // Two unset values also compare equal, so repeated reports of no defaults cause no refresh.
    if (defaults == defaults_)
        return;
    defaults_ = defaults;
    refresh();
}

ParameterControl& PlotterSpeedSection::row(PlotterSpeedField field) const {
    return *rows_[static_cast<std::size_t>(field)];
}

void PlotterSpeedSection::refresh() {
    const bool isCustom = model_.isCustom();
    {
        // Without the blocker, setChecked would emit toggled when the state differs, and merely
        // showing the model would write to it and enter refresh again.
        const QSignalBlocker blocker(switch_);
        switch_->setChecked(isCustom);
    }
    const InkrelaySpeedDefaults defaults = currentDefaults();
    for (const PlotterSpeedField field : PlotterSpeedSectionModel::kFields) {
        ParameterControl& control = row(field);
        control.setVisible(isCustom);
        // Passing an empty string replaces a mixed hint left from an earlier selection.
        control.setHint(model_.isMixed(field, defaults) ? localizedText("Inspector.Style.mixedHint") : QString());
        control.refresh();
    }
}

}  // namespace penloom
