#pragma once

#include <QWidget>

#include <optional>

class QPlainTextEdit;

namespace penloom {

class FormFieldHeader;

/// A multi-line form field: its header over an editor on a rounded text background, limited to `maxLength`
/// characters.
class FormTextEditor : public QWidget {
    Q_OBJECT

public:
    FormTextEditor(const QString& label, std::size_t maxLength, QWidget* parent = nullptr);

    /// Replaces the text unless it is the same, without a signal, so the caret stays where the user left it.
    void setText(const QString& text);
    void setCounterText(const std::optional<QString>& text);
    void setReadOnly(bool isReadOnly);

    [[nodiscard]] QPlainTextEdit& editor() const noexcept { return *editor_; }
    [[nodiscard]] FormFieldHeader& header() const noexcept { return *header_; }

Q_SIGNALS:
    /// The user changed the text.
    void textEdited(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormFieldHeader* header_;
    QWidget* background_;
    QPlainTextEdit* editor_;
    bool isSettingText_ = false;
};

}  // namespace penloom
