#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;

namespace penloom {

class FormFieldHeader;

/// A one-line form field: its header, the field limited to `maxLength` characters and an optional help text.
class FormTextField : public QWidget {
    Q_OBJECT

public:
    FormTextField(const QString& label, const QString& placeholder, const std::optional<QString>& helpText,
                  std::size_t maxLength, QWidget* parent = nullptr);

    /// Replaces the text unless it is the same, without a signal, so the caret stays where the user left it.
    void setText(const QString& text);
    void setCounterText(const std::optional<QString>& text);
    void setReadOnly(bool isReadOnly);

    [[nodiscard]] QLineEdit& field() const noexcept { return *field_; }
    [[nodiscard]] FormFieldHeader& header() const noexcept { return *header_; }

Q_SIGNALS:
    /// The user changed the text.
    void textEdited(const QString& text);

private:
    FormFieldHeader* header_;
    QLineEdit* field_;
};

}  // namespace penloom
