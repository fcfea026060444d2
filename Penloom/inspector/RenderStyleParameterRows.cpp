/*
 * Builds one control per parameter descriptor of a style part and ties each to the shared binding
 * through small closures. refresh() is the entry point: it rebuilds the controls if the part's
 * kind has changed, then runs the stored refreshers, which pull the current values into the
 * controls. User edits go the other way, through write into the binding's record and then through
 * commit. The refreshers hold plain pointers to the controls, so both lists have to be replaced
 * together.
 */
#include "Penloom/inspector/RenderStyleParameterRows.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace penloom {

RenderStyleParameterRows::RenderStyleParameterRows(RenderStyleBinding& binding, RenderStylePart part, QWidget* parent)
    : QWidget(parent), binding_(binding), part_(part), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(4);
    // shownKind_ starts as the largest std::size_t, so this first refresh sees a different kind
    // and builds the rows.
    refresh();
}

std::size_t RenderStyleParameterRows::kindIndex() const {
    return penloom::kindIndex(binding_.style(), part_);
}

// The refreshers run after a rebuild too, since check boxes and combo boxes are created without a
// value.
void RenderStyleParameterRows::refresh() {
    if (kindIndex() != shownKind_)
        rebuild();
    for (const std::function<void()>& refresher : refreshers_)
        refresher();
}

void RenderStyleParameterRows::rebuild() {
    for (QWidget* old : controls_) {
        // Deletion waits for the event loop, so a control whose own signal led to the rebuild is
        // not destroyed during its call. Hiding it keeps it from showing beside the new rows until
        // then.
        old->hide();
        old->deleteLater();
    }
    controls_.clear();
    // These closures point at the old controls and must go before anything can call them again.
    refreshers_.clear();
    // Has to be set before any value is read: read compares the kind with it and would otherwise
    // return the fallback for each row.
    shownKind_ = kindIndex();
    rows_ = RenderStyleRows::rows(binding_.style(), part_);

    // Reads the first selected layer's record; a row of a kind it no longer has reads nothing.
    const auto read = [this](const auto& field, auto fallback) -> decltype(fallback) {
        // The style stays in a local so that it outlives the record taken from it.
        const RenderStyle style = binding_.style();
        const std::optional<RecordView> record = RenderStyleRows::record(style, part_);
        if (!record || kindIndex() != shownKind_)
            return fallback;
        // The fallback's type decides the result: 0.0 reads a double, false a bool.
        return static_cast<decltype(fallback)>(field.get(*record));
    };
    const auto write = [this](const auto& field, auto value) {
        binding_.editRecord(part_, [&](RecordRef record) { field.set(record, value); });
    };
    // Kept apart from write so that a slider can write many values during a drag and commit once.
    const auto commit = [this] { binding_.commit(); };

    for (const ParameterDescriptor& row : rows_) {
        QWidget* control = nullptr;
        if (const auto* slider = std::get_if<ParameterDescriptor::DoubleSlider>(&row.control)) {
            auto* parameter = new ParameterControl(
                orvane::toQt(slider->label), ParameterControlModel{slider->range, slider->format},
                [read, field = slider->field] { return read(field, 0.0); },
                [write, field = slider->field](double value) { write(field, value); }, commit);
            refreshers_.push_back([parameter] { parameter->refresh(); });
            control = parameter;
        } else if (const auto* length = std::get_if<ParameterDescriptor::Length>(&row.control)) {
            auto* parameter = new LengthParameterControl(
                orvane::toQt(length->label), length->rangeMM,
                [read, field = length->fieldMM] { return read(field, 0.0); },
                [write, field = length->fieldMM](double value) { write(field, value); }, commit);
            refreshers_.push_back([parameter] { parameter->refresh(); });
            control = parameter;
        } else if (const auto* slider = std::get_if<ParameterDescriptor::IntSlider>(&row.control)) {
            // The control works in doubles, so the range and the value are widened on the way in.
            // On the way back the cast drops any fraction, 3.9 becoming 3.
            auto* parameter = new ParameterControl(
                orvane::toQt(slider->label),
                ParameterControlModel{.range = {double(slider->range.lower), double(slider->range.upper)},
                                      .isInteger = true},
                [read, field = slider->field] { return double(read(field, std::int64_t{0})); },
                [write, field = slider->field](double value) { write(field, static_cast<std::int64_t>(value)); },
                commit);
            refreshers_.push_back([parameter] { parameter->refresh(); });
            control = parameter;
        } else if (const auto* toggle = std::get_if<ParameterDescriptor::Toggle>(&row.control)) {
            auto* box = new QCheckBox(orvane::toQt(toggle->label));
            connect(box, &QCheckBox::toggled, box, [write, commit, field = toggle->field](bool on) {
                write(field, on);
                commit();
            });
            refreshers_.push_back([read, box, field = toggle->field] {
                // toggled also fires for setChecked(), so without the blocker showing a value
                // would write and commit it as if the user had clicked.
                const QSignalBlocker blocker(box);
                box->setChecked(read(field, false));
            });
            control = box;
        } else {
            const ParameterDescriptor::Picker* picker = std::get_if<ParameterDescriptor::Picker>(&row.control);
            // std::get_if matches the exact alternative, so a menu picker needs its own lookup;
            // from here on both are handled alike.
            if (!picker)
                picker = std::get_if<ParameterDescriptor::MenuPicker>(&row.control);
            if (!picker)
                continue;
            auto* holder = new QWidget;
            auto* form = new QFormLayout(holder);
            form->setContentsMargins(0, 0, 0, 0);
            auto* box = new QComboBox;
            for (const std::string& label : picker->optionLabels)
                box->addItem(orvane::toQt(label));
            box->setAccessibleName(orvane::toQt(picker->label));
            form->addRow(orvane::toQt(picker->label), box);
            // activated fires for the user's choices and not for setCurrentIndex(). The index
            // written is the position in optionLabels.
            connect(box, &QComboBox::activated, box, [write, commit, field = picker->selectedIndex](int index) {
                write(field, index);
                commit();
            });
            refreshers_.push_back([read, box, field = picker->selectedIndex] {
                const QSignalBlocker blocker(box);
                box->setCurrentIndex(read(field, 0));
            });
            // controls() thus holds the labelled container for a picker, not the combo box inside
            // it.
            control = holder;
        }
        // The layout makes this widget the control's parent, which then owns it.
        layout_->addWidget(control);
        controls_.push_back(control);
    }
    // A kind without rows takes no room, nor the spacing below its picker.
    setHidden(controls_.empty());
}

}  // namespace penloom
