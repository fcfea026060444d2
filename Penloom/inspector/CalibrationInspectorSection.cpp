/*
 * Lays out a bold title beside an icon, with a smaller wrapped explanation below. The texts are
 * set once at construction, while the icon is drawn again whenever the palette changes.
 */
#include "Penloom/inspector/CalibrationInspectorSection.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

namespace penloom {
namespace {

/// The icon's side in device-independent pixels, as the other section headers' symbols.
constexpr int kCalibrationIconSide = 16;

}  // namespace

CalibrationInspectorSection::CalibrationInspectorSection(QWidget* parent)
    : QWidget(parent), icon_(new QLabel), title_(new QLabel(localizedText("Inspector.Tab.calibrationLabel"))),
      info_(new QLabel(localizedText("Inspector.Calibration.info"))) {
    auto* column = new QVBoxLayout(this);
    setSectionMargins(*column);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(icon_);
    QFont headline = title_->font();
    headline.setBold(true);
    title_->setFont(headline);
    header->addWidget(title_);
    header->addStretch(1);
    column->addLayout(header);

    // The callout size: a little below the body text.
    QFont callout = info_->font();
    // Scales whatever size the label already has, so a 10-point font becomes 9.2 points.
    callout.setPointSizeF(callout.pointSizeF() * 0.92);
    info_->setFont(callout);
    info_->setWordWrap(true);
    // Plain text keeps Qt from guessing a format, so angle brackets in a translation would appear
    // as typed.
    info_->setTextFormat(Qt::PlainText);
    orvane::setSecondaryForeground(*info_);
    column->addWidget(info_);
    paintIcon();
}

void CalibrationInspectorSection::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The label holds a finished pixmap, which does not follow a new palette by itself, so it has
    // to be made again.
    if (event->type() == QEvent::PaletteChange)
        paintIcon();
}

void CalibrationInspectorSection::paintIcon() {
    icon_->setPixmap(orvane::icon("layer-calibration").pixmap(kCalibrationIconSide, kCalibrationIconSide));
}

}  // namespace penloom
