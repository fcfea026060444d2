#pragma once

#include "Penloom/export/plotserver/sheet/IntegerFieldState.h"

#include <QWidget>

#include <functional>

class QLineEdit;

namespace penloom {

class ContinuousSlider;

/// A label with a number field beside it and a slider beneath, both editing one integer of a closed range. The owner
/// keeps the value; the row reads it through `value` and writes it through `setValue`.
class IntegerSliderRow : public QWidget {
public:
    IntegerSliderRow(const QString& label, std::int64_t value, platform::ClosedRange<std::int64_t> range,
                     QWidget* parent = nullptr);

    /// Told of every value that the user enters.
    std::function<void(std::int64_t)> onChange;
    /// Told after every commit of the field and at the end of every slider drag.
    std::function<void()> onCommit;

    [[nodiscard]] std::int64_t value() const noexcept { return value_; }
    /// Shows a value set elsewhere; the field keeps what is typed into it while it has the focus.
    void setValue(std::int64_t value);

    [[nodiscard]] QLineEdit* field() const noexcept { return field_; }
    [[nodiscard]] ContinuousSlider* slider() const noexcept { return slider_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void userChanged(std::int64_t value);
    void commitText();
    void showText();

    std::int64_t value_;
    IntegerFieldState state_;
    QLineEdit* field_;
    ContinuousSlider* slider_;
};

}  // namespace penloom
