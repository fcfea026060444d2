/*
 * Edits one length that is stored in millimetres through a text field, two step buttons and the
 * arrow keys. Each way of entry writes the value and then reads it back, so the field shows what
 * the owner kept. A separate entry state records whether the user has unfinished text, which
 * decides what a refresh, an arrow key or an undo key may do.
 */
#include "Penloom/inspector/MarginField.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/widgets/FieldShortcuts.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace penloom {
namespace {

QToolButton* makeStepButton(Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    // Holding the button down repeats `clicked`, and so repeats the step.
    button->setAutoRepeat(true);
    button->setAutoRaise(true);
    button->setFixedSize(16, 11);
    button->setFocusPolicy(Qt::NoFocus);  // the field takes the arrow keys instead
    button->setAccessibleName(name);
    return button;
}

}  // namespace

MarginField::MarginField(const QString& label, std::function<double()> readMM, std::function<void(double)> writeMM,
                         QWidget* parent)
    : QWidget(parent), model_{AppSettings::displayUnit()}, read_(std::move(readMM)), write_(std::move(writeMM)),
      field_(new QLineEdit), up_(makeStepButton(Qt::UpArrow, label + " +")),
      down_(makeStepButton(Qt::DownArrow, label + " −")) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    line->addWidget(field_, 1, Qt::AlignVCenter);
    auto* stepper = new QVBoxLayout;
    stepper->setSpacing(0);
    stepper->addWidget(up_);
    stepper->addWidget(down_);
    line->addLayout(stepper);
    column->addLayout(line);
    QLabel* caption = orvane::makeSecondaryLabel(label, orvane::TextStyle::footnote);
    caption->setAlignment(Qt::AlignHCenter);
    column->addWidget(caption);

    field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field_->setMinimumWidth(field_->fontMetrics().horizontalAdvance(QStringLiteral("88.88 mm")) + 12);
    field_->setAccessibleName(label);
    field_->installEventFilter(this);
    setFocusProxy(field_);
    // `textEdited` reports only the user's typing, not `setText`, so showing a value does not mark
    // the entry as edited.
    connect(field_, &QLineEdit::textEdited, this,
            [this](const QString& text) { entry_.textEdited(text.toStdString()); });
    connect(field_, &QLineEdit::returnPressed, this, [this] { commitText(FieldEntry::Trigger::submit); });
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    settingsConnection_ = AppSettings::appSettingsDidChange().connect([self = QPointer(this)] {
        if (self)
            QMetaObject::invokeMethod(self, [self] {
                if (self)
                    self->setUnit(AppSettings::displayUnit());
            });
    });
    showValue(read_());
}

// Keeps unfinished typing unless the stored value has moved. With 5 shown and "7" typed, a read of
// 5 leaves the "7" alone, while a read of 6 replaces it.
void MarginField::refresh() {
    const double value = read_();
    if (value != shownValue_ || !entry_.isEdited())
        showValue(value);
}

void MarginField::setUnit(LengthUnit unit) {
    if (unit == model_.unit)
        return;
    model_.unit = unit;
    showValue(read_());
}

// The entry state must learn of the same text as the field, or later commits would judge the
// typing against an older one.
void MarginField::showValue(double millimeters) {
    shownValue_ = millimeters;
    const std::string text = model_.text(millimeters);
    field_->setText(orvane::toQt(text));
    entry_.textShown(text);
}

// Text that gives no value writes nothing, and the last line then puts the stored length back in
// its place.
void MarginField::commitText(FieldEntry::Trigger trigger) {
    if (entry_.commit(trigger).readsText) {
        if (const auto value = model_.typedValue(field_->text().toStdString()))
            write_(*value);
    }
    showValue(read_());
}

// Counts from the stored length, not from the text in the field.
void MarginField::step(int clicks) {
    write_(model_.stepped(read_(), clicks));
    showValue(read_());
}

bool MarginField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_) {
        if (leavesUndoToWindow(event, entry_.isEdited()))
            return true;
        // The commit does not consume the event, so the line edit still handles its loss of focus.
        if (event->type() == QEvent::FocusOut)
            commitText(FieldEntry::Trigger::focusLoss);
        // The arrows step only while there is no unfinished text; otherwise the key goes on to the
        // line edit.
        if (event->type() == QEvent::KeyPress && !entry_.isEdited()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                step(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace penloom
