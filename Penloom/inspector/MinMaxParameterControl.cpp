/*
 * Couples two rows so that a change to either value also changes the range of the other. Each row
 * reads and writes through lambdas that consult both bound values and let model_ decide what is
 * shown and what is stored. Each write ends in refresh, which passes the new ranges to both rows
 * before they show their values. The style picks number rows or length rows at construction, and
 * the pointers of the other pair stay null for good.
 */
#include "Penloom/inspector/MinMaxParameterControl.h"

#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"

#include <QBoxLayout>

namespace penloom {

MinMaxParameterControl::MinMaxParameterControl(const QString& minLabel, const QString& maxLabel, Value minValue,
                                               Value maxValue, platform::ClosedRange<double> bounds, Style style,
                                               std::function<void()> onCommit, QWidget* parent)
    : QWidget(parent), model_{bounds}, style_(std::move(style)), min_(std::move(minValue)), max_(std::move(maxValue)) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    // Both values are read afresh at each call, so a row sees a change to the other one without
    // being told. The lambdas hold this, and the rows that keep them are its children.
    const auto readMin = [this] { return model_.shownMin(min_.read(), max_.read()); };
    const auto readMax = [this] { return model_.shownMax(min_.read(), max_.read()); };
    const auto writeMin = [this](double v) {
        min_.write(model_.writtenMin(v, max_.read()));
        // The refresh gives the other row its new limit at once, even in the middle of a slider
        // drag, without waiting for onCommit.
        refresh();
    };
    const auto writeMax = [this](double v) {
        max_.write(model_.writtenMax(v, min_.read()));
        refresh();
    };
    if (const auto* number = std::get_if<Style::Number>(&style_.kind)) {
        const ParameterControlModel rule{.format = number->format, .isInteger = number->isInteger};
        auto minRule = rule;
        minRule.range = model_.minRange(max_.read());
        auto maxRule = rule;
        maxRule.range = model_.maxRange(min_.read());
        minRow_ = new ParameterControl(minLabel, minRule, readMin, writeMin, onCommit);
        maxRow_ = new ParameterControl(maxLabel, maxRule, readMax, writeMax, onCommit);
        rows->addWidget(minRow_);
        rows->addWidget(maxRow_);
    } else {
        minLength_ = new LengthParameterControl(minLabel, model_.minRange(max_.read()), readMin, writeMin, onCommit);
        maxLength_ = new LengthParameterControl(maxLabel, model_.maxRange(min_.read()), readMax, writeMax, onCommit);
        rows->addWidget(minLength_);
        rows->addWidget(maxLength_);
    }
}

void MinMaxParameterControl::setLabels(const QString& minLabel, const QString& maxLabel) {
    // The two number rows are created together, so testing one pointer is enough to know the
    // style.
    if (minRow_) {
        minRow_->setLabel(minLabel);
        maxRow_->setLabel(maxLabel);
    } else {
        minLength_->setLabel(minLabel);
        maxLength_->setLabel(maxLabel);
    }
}

// Neither value is written here: one that lies outside the new bounds stays stored as it is, and
// model_ decides how it is shown.
void MinMaxParameterControl::setBounds(platform::ClosedRange<double> bounds) {
    model_.bounds = bounds;
    refresh();
}

void MinMaxParameterControl::refresh() {
    const double minValue = min_.read();
    const double maxValue = max_.read();
    if (minRow_) {
        // Only the range is replaced in a copy of the row's model, which keeps its format and
        // whole-number flag. ParameterControl ignores a model equal to its own, so repeated
        // refreshes are cheap.
        auto minRule = minRow_->model();
        minRule.range = model_.minRange(maxValue);
        minRow_->setModel(minRule);
        auto maxRule = maxRow_->model();
        maxRule.range = model_.maxRange(minValue);
        maxRow_->setModel(maxRule);
        minRow_->refresh();
        maxRow_->refresh();
    } else {
        minLength_->setRangeMM(model_.minRange(maxValue));
        maxLength_->setRangeMM(model_.maxRange(minValue));
        minLength_->refresh();
        maxLength_->refresh();
    }
}

}  // namespace penloom
