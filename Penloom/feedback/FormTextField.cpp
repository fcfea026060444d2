/*
 * Stacks a header, a line edit and, when one is given, a wrapping help text. The user's edits are
 * passed on as textEdited, while setText fills the line edit without reporting back, so an owner
 * may write back the text it was just told without starting a loop.
 */
#include "Penloom/feedback/FormTextField.h"

#include "OrvaneCore/ui/modifiers/LimitLengthModifier.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/feedback/FormFieldHeader.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace penloom {
namespace {

constexpr int kFieldSpacing = 8;

}  // namespace

FormTextField::FormTextField(const QString& label, const QString& placeholder, const std::optional<QString>& helpText,
                             std::size_t maxLength, QWidget* parent)
    : QWidget(parent), header_(new FormFieldHeader(label)), field_(new QLineEdit) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kFieldSpacing);
    column->addWidget(header_);

    field_->setPlaceholderText(placeholder);
    orvane::setSecondaryPlaceholder(*field_);
    field_->setClearButtonEnabled(false);
    orvane::limitLength(maxLength, *field_);
    // Unlike textChanged, QLineEdit::textEdited is not emitted for setText, so changes made by the
    // program are not forwarded.
    connect(field_, &QLineEdit::textEdited, this, &FormTextField::textEdited);
    column->addWidget(field_);
    setFocusProxy(field_);

    if (helpText) {
        QLabel* help = orvane::makeSecondaryLabel(*helpText, orvane::TextStyle::footnote);
        help->setObjectName("helpText");
        help->setWordWrap(true);
        column->addWidget(help);
    }
}

void FormTextField::setText(const QString& text) {
    if (field_->text() == text)
        return;
    // QLineEdit::setText still emits textChanged; the blocker holds back the field's signals until
    // this method returns.
    const QSignalBlocker blocker(field_);
    field_->setText(text);
}

void FormTextField::setCounterText(const std::optional<QString>& text) {
    header_->setCounterText(text);
}

void FormTextField::setReadOnly(bool isReadOnly) {
    field_->setReadOnly(isReadOnly);
}

}  // namespace penloom
