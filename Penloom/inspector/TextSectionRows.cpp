/*
 * Makes the input rows that the text groups are built from, each bound to one part of the layer's
 * text by a pointer to member or a pair of callbacks. A row keeps no copy of the config: it reads
 * the model's current one, changes its part and writes the whole back. The callbacks hold the
 * model by reference, so it must outlive the rows, which are returned without a parent for the
 * caller to place in a layout.
 */
#include "Penloom/inspector/TextSectionRows.h"

#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

namespace penloom::text_rows {
namespace {

/// Writes one number into the layer's text.
auto writer(TextSectionModel& model, double TextConfig::*field) {
    // The config is fetched at the time of the call, not when the row is made, so edits made
    // meanwhile through other rows are kept.
    return [&model, field](double value) {
        TextConfig next = model.config();
        next.*field = value;
        model.write(std::move(next));
    };
}

}  // namespace

// Reading, writing and committing are handed over as three separate callbacks, so the control can
// write many times before one commit.
ParameterControl* number(TextSectionModel& model, std::string_view labelKey, double TextConfig::*field,
                         platform::ClosedRange<double> range, int fractionDigits, std::string unit) {
    ParameterControlModel rules{.range = range, .format = {.fractionDigits = fractionDigits, .unit = std::move(unit)}};
    return new ParameterControl(
        localizedText(labelKey), std::move(rules), [&model, field] { return model.config().*field; },
        writer(model, field), [&model] { model.commit(); });
}

LengthParameterControl* length(TextSectionModel& model, std::string_view labelKey, double TextConfig::*field,
                               platform::ClosedRange<double> rangeMM) {
    return new LengthParameterControl(
        localizedText(labelKey), rangeMM, [&model, field] { return model.config().*field; }, writer(model, field),
        [&model] { model.commit(); });
}

QCheckBox* toggle(TextSectionModel& model, std::string_view labelKey, bool TextConfig::*field) {
    auto* box = new QCheckBox(localizedText(labelKey));
    // Set before the connection, so the initial state causes no write. Later calls to `setChecked`
    // do emit `toggled` and would write and commit, so a caller that refreshes the box must block
    // its signals.
    box->setChecked(model.config().*field);
    QObject::connect(box, &QCheckBox::toggled, box, [&model, field](bool isOn) {
        TextConfig next = model.config();
        next.*field = isOn;
        model.write(std::move(next));
        model.commit();
    });
    return box;
}

// `index` is called once, here, to select the initial segment, while `choose` is kept for the
// picker's life. Both count in the order of `optionKeys`: with three keys, the last one is 2.
SegmentedControl* segments(TextSectionModel& model, const std::vector<std::string>& optionKeys,
                           std::function<int(const TextConfig&)> index, std::function<void(TextConfig&, int)> choose) {
    std::vector<QString> labels;
    for (const std::string& key : optionKeys)
        labels.push_back(localizedText(key));
    auto* picker = new SegmentedControl(labels);
    picker->setCurrentIndex(index(model.config()));
    picker->onChoose = [&model, choose = std::move(choose)](int chosen) {
        TextConfig next = model.config();
        choose(next, chosen);
        model.write(std::move(next));
        model.commit();
    };
    return picker;
}

QWidget* labelled(std::string_view labelKey, QWidget* control) {
    auto* row = new QWidget;
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* label = new QLabel(localizedText(labelKey));
    // The buddy link lets a mnemonic in the label move the focus to the control.
    label->setBuddy(control);
    column->addWidget(label);
    column->addWidget(control);
    return row;
}

}  // namespace penloom::text_rows
