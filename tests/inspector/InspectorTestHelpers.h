#pragma once

#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Types into a field as a user would, replacing its text.
inline void typeInto(QLineEdit& field, const QString& text) {
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

/// The field gets or loses the keyboard focus, as by Tab.
inline void sendFocus(QWidget& widget, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(&widget, &event);
}

/// A drag of the slider through these steps, released at the last.
inline void drag(QSlider& slider, std::initializer_list<int> steps) {
    slider.setSliderDown(true);
    for (const int step : steps)
        slider.setValue(step);
    slider.setSliderDown(false);
}

/// The identities of the rows that a form shows, top to bottom.
inline std::vector<std::string> shownRows(const penloom::SchemaParameterView& form) {
    std::vector<std::string> ids;
    for (const penloom::SchemaRow* row : form.rows())
        if (!row->isHidden())
            ids.push_back(row->descriptor().id);
    return ids;
}

/// The first control of its type in the form's row `id`.
template <typename Control>
Control& rowControl(const penloom::SchemaParameterView& form, std::string_view id) {
    penloom::SchemaRow* row = form.row(id);
    auto* found = row ? row->findChild<Control*>() : nullptr;
    if (!found)
        throw std::runtime_error("no such control in row " + std::string(id));
    return *found;
}

/// Types into a parameter control's field and presses Return.
inline void enter(penloom::ParameterControl& control, const QString& text) {
    typeInto(control.field(), text);
    QTest::keyClick(&control.field(), Qt::Key_Return);
}

}  // namespace test
