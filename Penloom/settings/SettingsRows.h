#pragma once

#include "Penloom/inspector/model/TristateState.h"

#include <QWidget>

class QDialog;
class QDialogButtonBox;
class QPushButton;

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace penloom {

class TristateCheckbox;

/// A switch in front of a text, for a group of paper sizes or fonts (headline, `indented` false) or one of them
/// (indented). A click on the switch runs `onToggle`; a click elsewhere in the row runs `onRowClick` when there is
/// one. Edit and delete buttons follow when their actions are given.
class ToggleRow : public QWidget {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> onToggle;
        std::function<void()> onRowClick = {};
        std::function<void()> onEdit = {};
        std::function<void()> onDelete = {};
    };

    ToggleRow(const QString& text, bool indented, TristateState state, Actions actions, QWidget* parent = nullptr);

    /// Shows a new text, state and actions in place, so that a focused switch keeps the focus.
    void show(const QString& text, TristateState state, Actions actions);

    [[nodiscard]] TristateCheckbox* checkbox() const noexcept { return checkbox_; }
    [[nodiscard]] QLabel* label() const noexcept { return label_; }
    /// Null for a row without them.
    [[nodiscard]] QPushButton* editButton() const noexcept { return edit_; }
    [[nodiscard]] QPushButton* deleteButton() const noexcept { return delete_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void run(std::function<void()> Actions::*action);

    TristateCheckbox* checkbox_;
    QLabel* label_;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    Actions actions_;
};

/// A column of toggle rows that is rebuilt only when its rows change, and otherwise updated in place.
class ToggleList : public QWidget {
    Q_OBJECT

public:
    struct Row {
        std::string key;  ///< Tells the rows apart; the same key keeps its row.
        QString text;
        bool indented = true;
        TristateState state = TristateState::off;
        ToggleRow::Actions actions;
        bool hasButtons = false;
    };

    explicit ToggleList(QWidget* parent = nullptr);

    void setRows(std::vector<Row> rows);
    [[nodiscard]] const std::vector<ToggleRow*>& rows() const noexcept { return widgets_; }
    /// The row whose text is `text`; null when there is none.
    [[nodiscard]] ToggleRow* row(const QString& text) const;

private:
    std::vector<std::pair<std::string, bool>> keys_;
    std::vector<ToggleRow*> widgets_;
};

/// Cancel and Save for a sheet, Save the default: Save calls `onSave`, Cancel rejects the sheet. The Save button goes
/// to `save`, for enabling.
[[nodiscard]] QDialogButtonBox* cancelAndSaveButtons(QDialog& sheet, QPushButton*& save, std::function<void()> onSave);

/// A bold label for the head of a group of rows.
[[nodiscard]] QLabel* headlineLabel(const QString& text);
/// A word-wrapped label in the dimmed text colour.
[[nodiscard]] QLabel* secondaryLabel(const QString& text);
/// A word-wrapped label in red, hidden until it gets a text.
[[nodiscard]] QLabel* errorLabel();
/// Shows `text` in an error label, hiding it when the text is empty.
void showError(QLabel& label, const QString& text);

}  // namespace penloom
