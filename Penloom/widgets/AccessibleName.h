#pragma once

class QString;
class QWidget;

namespace penloom {

/// Names `widget` for assistive tools. Qt tells them of every name it is given, the same one included, so a name that
/// is already the widget's is left alone: a form that shows its rows anew at every edit sends no events for them.
void setAccessibleNameIfChanged(QWidget& widget, const QString& name);

}  // namespace penloom
