/*
 * Ties a text field and a slider to one value that lives outside the row, reached through read_
 * and write_. A slider move or a committed entry writes first and then reads back, so the row
 * shows what the owner made of the value. entry_ tracks whether the user has typed something
 * uncommitted, and refresh uses this to leave such text alone. shownValue_, shownText_ and
 * isShownTextCurrent_ record the last display, which saves formatting an unchanged value again.
 */
#include "Penloom/inspector/ParameterControl.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/widgets/AccessibleName.h"
#include "Penloom/widgets/FieldShortcuts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

namespace penloom {
namespace {

constexpr int kFieldWidth = 110;

}  // namespace

ParameterControl::ParameterControl(const QString& label, ParameterControlModel model, Read read, Write write,
                                   std::function<void()> onCommit, QWidget* parent)
    : QWidget(parent), model_(std::move(model)), read_(std::move(read)), write_(std::move(write)),
      onCommit_(std::move(onCommit)), label_(new QLabel(label)), hint_(new QLabel), field_(new QLineEdit),
      slider_(new ContinuousSlider) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(label_, 0, Qt::AlignBaseline);
    line->addWidget(hint_, 0, Qt::AlignBaseline);
    line->addStretch(1);
    line->addWidget(field_, 0, Qt::AlignBaseline);
    rows->addLayout(line);
    rows->addWidget(slider_);

    hint_->setVisible(false);
    hint_->setFont(orvane::fontFor(orvane::TextStyle::footnote));
    orvane::setSecondaryForeground(*hint_);
    field_->setFrame(false);
    field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field_->setFixedWidth(kFieldWidth);
    field_->setAttribute(Qt::WA_MacShowFocusRect, false);
    field_->setAccessibleName(label);
    field_->installEventFilter(this);
    slider_->setAccessibleName(label);
    setFocusProxy(field_);

    // textEdited is emitted for typing but not for setText, so text placed by showValue doesn't
    // count as the user's.
    connect(field_, &QLineEdit::textEdited, this,
            [this](const QString& text) { entry_.textEdited(text.toStdString()); });
    connect(field_, &QLineEdit::returnPressed, this, [this] { commitText(FieldEntry::Trigger::submit); });
    slider_->onMove = [this](double position) {
        // Every move writes, while onCommit_ waits for onEnd: a drag over twenty positions gives
        // twenty writes and one commit.
        write_(model_.sliderValue(position));
        // The owner usually refreshes the row as it writes; then the value is on show already.
        if (const double value = read_(); isShowing(value))
            slider_->show(value);
        else
            showValue(value);
    };
    slider_->onEnd = [this] {
        if (onCommit_)
            onCommit_();
    };

    // The slider gets its range before the first value, so that the value is placed on the right
    // scale.
    slider_->setRange(model_.range);
    slider_->setSmallestChange(model_.smallestChange());
    showValue(read_());
    followFocus();
}

void ParameterControl::setLabel(const QString& label) {
    label_->setText(label);
    setAccessibleNameIfChanged(*field_, label);
    setAccessibleNameIfChanged(*slider_, label);
}

void ParameterControl::setHint(const QString& hint) {
    hint_->setText(hint);
    hint_->setVisible(!hint.isEmpty());
}

void ParameterControl::setModel(ParameterControlModel model) {
    if (model == model_)
        return;
    model_ = std::move(model);
    // The new model may format the same number differently, so the text on show can no longer be
    // taken as up to date, even if the value is the same.
    isShownTextCurrent_ = false;
    slider_->setRange(model_.range);
    slider_->setSmallestChange(model_.smallestChange());
    slider_->show(read_());
    // Text being typed outlives a change of model, such as a new range from the other row of a
    // pair; only the slider moves then.
    if (!field_->hasFocus() || !entry_.isEdited())
        showValue(read_());
}

// A changed value wins over typed text, an unchanged one doesn't. With 5 on show and "7" typed but
// not committed, reading 5 keeps the "7", while reading 6 replaces it.
void ParameterControl::refresh() {
    const double value = read_();
    if (isShowing(value))
        slider_->show(value);
    else if (value != shownValue_ || !entry_.isEdited())
        showValue(value);
}

// The field's text is compared as well, since the value alone doesn't prove that the field still
// holds what showValue put there.
bool ParameterControl::isShowing(double value) const {
    // Formatting the value again would give the text that the field shows.
    return value == shownValue_ && !entry_.isEdited() && isShownTextCurrent_ && field_->text() == shownText_;
}

QString ParameterControl::text() const {
    return field_->text();
}

void ParameterControl::showValue(double value) {
    shownValue_ = value;
    const QString text = orvane::toQt(model_.displayText(value));
    // setText moves the cursor to the end and clears the field's undo history even for equal text,
    // so it is skipped then.
    if (field_->text() != text)
        field_->setText(text);
    // entry_ is told even when the text was equal, because it hears of the user's typing only and
    // not of text placed here.
    entry_.textShown(text.toStdString());
    shownText_ = text;
    isShownTextCurrent_ = true;
    slider_->show(value);
}

void ParameterControl::commitText(FieldEntry::Trigger trigger) {
    // The commit is taken before anything is written: write_ may make the owner refresh this row,
    // which can replace the text and the state of entry_.
    const FieldEntry::Commit commit = entry_.commit(trigger);
    if (commit.readsText) {
        // Text that gives no value writes nothing, and showValue below puts the current value back
        // in its place.
        if (const auto value = model_.typedValue(field_->text().toStdString()))
            write_(*value);
    }
    showValue(read_());
    // Return and the later loss of focus both arrive here; entry_ decides through endsEdit which
    // of them reports the end of the edit. The callback comes last, after the value is written and
    // shown.
    if (commit.endsEdit && onCommit_)
        onCommit_();
}

bool ParameterControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        if (leavesUndoToWindow(event, entry_.isEdited()))
            return true;
        switch (event->type()) {
        case QEvent::FocusIn: followFocus(); break;
        case QEvent::FocusOut:
            commitText(FieldEntry::Trigger::focusLoss);
            followFocus();
            break;
        case QEvent::KeyPress:
            // Escape drops typed text by showing the stored value again and goes no further. With
            // nothing typed the key passes on, for instance to close a surrounding dialog.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && entry_.isEdited()) {
                showValue(read_());
                return true;
            }
            break;
        default: break;
        }
    }
    // The focus events are only observed above; the field must still receive them to handle its
    // cursor and selection.
    return QWidget::eventFilter(watched, event);
}

void ParameterControl::followFocus() {
    // The number is dimmed, on no background of its own, until the field is being edited.
    orvane::followPalette(*field_, QPalette::Text, [this](const QPalette& palette) {
        return field_->hasFocus() ? palette.color(QPalette::WindowText) : orvane::colors::System::secondaryText(palette);
    });
    orvane::followPalette(*field_, QPalette::Base, [this](const QPalette& palette) {
        // Lightness runs from 0 to 255. A light window colour of 240 is raised by 6 percent, a
        // dark one of 40 by 30 percent, since a small step would hardly show on a dark background.
        return field_->hasFocus() ? palette.color(QPalette::Window).lighter(palette.color(QPalette::Window).lightness() > 128 ? 106 : 130)
                                  : QColor(Qt::transparent);
    });
}

}  // namespace penloom
