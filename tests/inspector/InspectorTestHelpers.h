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

/// The identities of the rows that a form shows, in their order.
inline std::vector<std::string> shownRows(const penloom::SchemaParameterView& form) {
    std::vector<std::string> ids;
    for (const penloom::SchemaRow* row : form.rows())
        if (!row->isHidden())
            ids.push_back(row->descriptor().id);
    return ids;
}

/// The control of a form's row; throws when the row or its control is missing.
template <typename Control>
Control& rowControl(const penloom::SchemaParameterView& form, std::string_view id) {
    penloom::SchemaRow* row = form.row(id);
    auto* found = row ? row->findChild<Control*>() : nullptr;
    if (!found)
        throw std::runtime_error("no control in row " + std::string(id));
    return *found;
}

/// Types into the number field of a form's row and presses Return.
inline void enterInRow(const penloom::SchemaParameterView& form, std::string_view id, const QString& text) {
    QLineEdit& field = rowControl<penloom::ParameterControl>(form, id).field();
    typeInto(field, text);
    QTest::keyClick(&field, Qt::Key_Return);
}

}  // namespace test
