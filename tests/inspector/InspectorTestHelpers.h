#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <initializer_list>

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

}  // namespace test
