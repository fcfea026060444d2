/*
 * Builds the line without a parent, so the caller or its layout must take ownership.
 */
#include "Penloom/widgets/Divider.h"

#include <QFrame>

namespace penloom {

QFrame* horizontalDivider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

}  // namespace penloom
