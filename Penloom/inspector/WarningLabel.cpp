/*
 * Lays out a fixed-size icon and a text label in one row and passes text reads and writes straight
 * to that label, so no second copy of the text is kept.
 */
#include "Penloom/inspector/WarningLabel.h"

#include "OrvaneCore/ui/style/Icons.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {
namespace {

const QColor kWarningOrange(0xF0, 0x8A, 0x00);
constexpr int kIconSize = 16;

}  // namespace

WarningLabel::WarningLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(new QLabel(text)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel;
    icon->setPixmap(orvane::icon("warning", kWarningOrange).pixmap(kIconSize, kIconSize));
    text_->setWordWrap(true);
    // Plain text shows characters such as `<` as they are, where Qt would otherwise guess at rich
    // text.
    text_->setTextFormat(Qt::PlainText);
    QPalette orange = text_->palette();
    orange.setColor(QPalette::WindowText, kWarningOrange);
    text_->setPalette(orange);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
}

void WarningLabel::setText(const QString& text) {
    text_->setText(text);
}

QString WarningLabel::text() const {
    return text_->text();
}

}  // namespace penloom
