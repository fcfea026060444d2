/*
 * Compares first, so that repeating the current name never reaches Qt's setter.
 */
#include "Penloom/widgets/AccessibleName.h"

#include <QWidget>

namespace penloom {

void setAccessibleNameIfChanged(QWidget& widget, const QString& name) {
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

}  // namespace penloom
