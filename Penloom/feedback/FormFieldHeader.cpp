/*
 * Puts a title at the start of a row and a counter at its end. The counter begins hidden;
 * setCounterText then shows or hides it, and the caller decides when.
 */
#include "Penloom/feedback/FormFieldHeader.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {

FormFieldHeader::FormFieldHeader(const QString& label, QWidget* parent)
    : QWidget(parent), counter_(orvane::makeLabel({}, orvane::TextStyle::footnote)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    QLabel* title = orvane::makeLabel(label, orvane::TextStyle::headline);
    title->setObjectName("fieldLabel");
    row->addWidget(title);
    row->addStretch();
    // Fixed-width digits, so the counter does not jitter while the user types.
    counter_->setObjectName("counter");
    counter_->setFont(orvane::monospacedFontFor(orvane::TextStyle::footnote));
    orvane::setForeground(*counter_, orvane::colors::Result::error);
    counter_->hide();
    row->addWidget(counter_);
}

void FormFieldHeader::setCounterText(const std::optional<QString>& text) {
    counter_->setText(text.value_or(QString()));
    // Visibility depends on whether a text is given, not on its content: an empty string leaves a
    // visible but blank label.
    counter_->setVisible(text.has_value());
}

}  // namespace penloom
