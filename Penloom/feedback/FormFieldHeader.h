#pragma once

#include <QWidget>

#include <optional>

class QLabel;

namespace penloom {

/// A form field's label, and its character counter in the error colour once the field is nearly full.
class FormFieldHeader : public QWidget {
    Q_OBJECT

public:
    explicit FormFieldHeader(const QString& label, QWidget* parent = nullptr);

    /// Shows the counter, or hides it.
    void setCounterText(const std::optional<QString>& text);
    [[nodiscard]] QLabel& counter() const noexcept { return *counter_; }

private:
    QLabel* counter_;
};

}  // namespace penloom
