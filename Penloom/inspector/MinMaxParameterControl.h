#pragma once

#include "Penloom/foundation/parameters/NumberFormat.h"
#include "Penloom/inspector/model/MinMaxControl.h"

#include <QWidget>

#include <functional>
#include <string>
#include <variant>

namespace penloom {

class LengthParameterControl;
class ParameterControl;

/// Two rows for a minimum and a maximum that never cross: each row's range ends at the other value and each write is
/// held to it. Plain numbers with a format, whole numbers, or lengths in the display unit.
class MinMaxParameterControl : public QWidget {
    Q_OBJECT

public:
    /// How both values are shown.
    struct Style {
        struct Number {
            NumberFormat format;
            bool isInteger = false;
        };
        struct Length {};
        std::variant<Number, Length> kind;
    };
    /// A bound value.
    struct Value {
        std::function<double()> read;
        std::function<void(double)> write;
    };

    MinMaxParameterControl(const QString& minLabel, const QString& maxLabel, Value minValue, Value maxValue,
                           platform::ClosedRange<double> bounds, Style style, std::function<void()> onCommit = {},
                           QWidget* parent = nullptr);

    void setLabels(const QString& minLabel, const QString& maxLabel);
    void setBounds(platform::ClosedRange<double> bounds);
    /// Shows both values as they are now, with the ranges that they leave each other.
    void refresh();

    /// The rows, minimum first; null when the style is `Length`.
    [[nodiscard]] ParameterControl* minRow() const noexcept { return minRow_; }
    [[nodiscard]] ParameterControl* maxRow() const noexcept { return maxRow_; }
    [[nodiscard]] LengthParameterControl* minLengthRow() const noexcept { return minLength_; }
    [[nodiscard]] LengthParameterControl* maxLengthRow() const noexcept { return maxLength_; }

private:
    MinMaxControl model_;
    Style style_;
    Value min_;
    Value max_;
    ParameterControl* minRow_ = nullptr;
    ParameterControl* maxRow_ = nullptr;
    LengthParameterControl* minLength_ = nullptr;
    LengthParameterControl* maxLength_ = nullptr;
};

}  // namespace penloom
