#pragma once

#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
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

/// Chooses the picker's item whose data is `data`, as a click would; throws when there is none.
inline void choose(QComboBox& picker, int data) {
    const int index = picker.findData(data);
    if (index < 0)
        throw std::runtime_error("no such item");
    picker.setCurrentIndex(index);
    Q_EMIT picker.activated(index);
}

/// The data of the picker's items, in order.
inline std::vector<int> itemData(const QComboBox& picker) {
    std::vector<int> data;
    for (int i = 0; i < picker.count(); ++i)
        data.push_back(picker.itemData(i).toInt());
    return data;
}

/// The identities of the form's shown rows, in order.
inline std::vector<std::string> shownRowIds(const penloom::SchemaParameterView& form) {
    std::vector<std::string> ids;
    for (const penloom::SchemaRow* row : form.rows())
        if (!row->isHidden())
            ids.push_back(row->descriptor().id);
    return ids;
}

/// The control of one of the form's rows; throws when the row or its control is missing.
template <typename Control>
[[nodiscard]] Control& rowControl(const penloom::SchemaParameterView& form, std::string_view id) {
    penloom::SchemaRow* row = form.row(id);
    auto* found = row ? row->findChild<Control*>() : nullptr;
    if (!found)
        throw std::runtime_error("no such control in row " + std::string(id));
    return *found;
}

/// An active window holding `control` and another field, with Undo and Redo items on Ctrl+Z and Ctrl+Shift+Z that
/// count how often they run.
class WindowWithUndoKeys {
public:
    explicit WindowWithUndoKeys(QWidget* control) {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(control);
        column->addWidget(other);
        addItem(QKeySequence(Qt::CTRL | Qt::Key_Z), undos);
        addItem(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), redos);
        window.show();
        window.activateWindow();
    }

    [[nodiscard]] bool isActive() { return QTest::qWaitForWindowActive(&window); }

    QWidget window;
    QLineEdit* other = new QLineEdit;  ///< Somewhere to move the focus to.
    int undos = 0;
    int redos = 0;

private:
    void addItem(const QKeySequence& keys, int& count) {
        auto* item = new QAction(&window);
        item->setShortcut(keys);
        QObject::connect(item, &QAction::triggered, [&count] { ++count; });
        window.addAction(item);
    }
};

/// Types a number into a control's field and presses Return.
inline void enter(penloom::ParameterControl& control, const QString& text) {
    typeInto(control.field(), text);
    QTest::keyClick(&control.field(), Qt::Key_Return);
}

/// Types a number into the field of the form's row `id` and presses Return.
inline void enter(const penloom::SchemaParameterView& form, std::string_view id, const QString& text) {
    enter(rowControl<penloom::ParameterControl>(form, id), text);
}

}  // namespace test
