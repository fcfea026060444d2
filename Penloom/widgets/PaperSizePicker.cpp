/*
 * Draws the closed combo box with a label fitted to the style's edit field. Painting and
 * `shownText` share the same fitting, so the reported text matches the drawn one, while the item
 * texts stay whole.
 */
#include "Penloom/widgets/PaperSizePicker.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

namespace penloom {

PaperSizePicker::PaperSizePicker(QWidget* parent) : QComboBox(parent) {}

QString PaperSizePicker::elided(const QString& label, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(label) <= width)
        return label;
    // The last bracket is taken, so a name may hold brackets of its own. In "A4 (210 × 297 mm)"
    // the split is at 2: the name is "A4" and the size keeps its leading space.
    const qsizetype sizeStart = label.endsWith(u')') ? label.lastIndexOf(u" (") : -1;
    if (sizeStart > 0) {
        const QString size = label.mid(sizeStart);
        // The name gets what the size leaves: at 100 pixels with a size of 70, it has 30.
        const QString name =
            metrics.elidedText(label.left(sizeStart), Qt::ElideRight, width - metrics.horizontalAdvance(size));
        // The name keeps at least its first letter; a narrower picker cuts the size too.
        if (name.size() > 1 && metrics.horizontalAdvance(name + size) <= width)
            return name + size;
    }
    return metrics.elidedText(label, Qt::ElideRight, width);
}

QString PaperSizePicker::shownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return shownText(option);
}

QString PaperSizePicker::shownText(const QStyleOptionComboBox& option) const {
    // The label is drawn a pixel inside the edit field on either side.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return elided(option.currentText, fontMetrics(), field.width() - 2);
}

bool PaperSizePicker::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // Reached only while no tool tip has been set; one that was set is shown by the base
        // class.
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentText(), this);
        return true;
    }
    return QComboBox::event(event);
}

void PaperSizePicker::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Replaced only in this local option, after the frame is drawn, so `currentText()` keeps the
    // full label.
    option.currentText = shownText(option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace penloom
