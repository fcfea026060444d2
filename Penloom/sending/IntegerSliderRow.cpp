/*
 * Keeps a text field and a slider on one integer. Typed text goes into `state_` and becomes a
 * value only in `commitText`, on Return or when an edited field loses the focus; slider moves are
 * rounded and take effect at once. Both paths meet in `userChanged`, which reports to `onChange`,
 * whereas `setValue` updates the row without telling the owner. `showText` copies the text held by
 * `state_` into the field.
 */
#include "Penloom/sending/IntegerSliderRow.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "platform/base/Conversion.h"

#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

namespace penloom {
namespace {

constexpr int kFieldWidth = 56;

}  // namespace

IntegerSliderRow::IntegerSliderRow(const QString& label, std::int64_t value,
                                   platform::ClosedRange<std::int64_t> range, QWidget* parent)
    : QWidget(parent), value_(value), state_(range, value), field_(new QLineEdit), slider_(new ContinuousSlider) {
    auto* title = new QLabel(label);
    title->setBuddy(field_);
    field_->setFrame(false);
    QPalette plain = field_->palette();
    plain.setColor(QPalette::Base, Qt::transparent);
    field_->setPalette(plain);
    field_->setFixedWidth(kFieldWidth);
    field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field_->setAccessibleName(label);
    field_->installEventFilter(this);
    slider_->setRange({static_cast<double>(range.lower), static_cast<double>(range.upper)});
    slider_->setSmallestChange(1);
    slider_->setAccessibleName(label);

    auto* top = new QHBoxLayout;
    top->setContentsMargins({});
    top->addWidget(title);
    top->addStretch();
    top->addWidget(field_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(4);
    column->addLayout(top);
    column->addWidget(slider_);

    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) { state_.textEdited(text.toStdString()); });
    slider_->onMove = [this](double position) {
        // The slider moves in fractions: 41.6 becomes 42, and a further move to 42.3 gives 42
        // again, which `userChanged` drops.
        userChanged(platform::saturatingCast<std::int64_t>(std::round(position)));
    };
    slider_->onEnd = [this] {
        if (onCommit)
            onCommit();
    };
    setValue(value);
}

void IntegerSliderRow::setValue(std::int64_t value) {
    value_ = value;
    state_.valueChanged(value);
    slider_->show(static_cast<double>(value));
    showText();
}

// Leaves the slider where it is, since during a drag it already has the position; `commitText`
// moves it itself.
void IntegerSliderRow::userChanged(std::int64_t value) {
    if (value == value_)
        return;
    value_ = value;
    state_.valueChanged(value);
    showText();
    if (onChange)
        onChange(value);
}

void IntegerSliderRow::commitText() {
    std::int64_t value = value_;
    if (state_.commit(value))
        userChanged(value);
    // Runs even when the text gave no new value, so that slider and field return to `value_`.
    // `onCommit` is called in that case too.
    slider_->show(static_cast<double>(value_));
    showText();
    if (onCommit)
        onCommit();
}

void IntegerSliderRow::showText() {
    if (field_->text().toStdString() != state_.text()) {
        const QSignalBlocker blocker(field_);
        field_->setText(QString::fromStdString(state_.text()));
    }
}

// Return commits the field alone; it does not also press the sheet's default button.
bool IntegerSliderRow::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(*event).key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        commitText();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        state_.focusGained();
    } else if (event->type() == QEvent::FocusOut) {
        // The commit must come before `focusLost`, while the typed text is still pending. Passing
        // through the field without typing does not call `onCommit`.
        if (state_.isEdited())
            commitText();
        std::int64_t value = value_;
        state_.focusLost(value);
        showText();
    }
    return false;
}

}  // namespace penloom
