#pragma once

#include "Penloom/settings/model/CustomFontDraft.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace penloom {

/// The sheet in which the user adds a stroke font of their own or edits one: a name, a category and an SVG font
/// file. A chosen file is read at once, so that its sample or the reason it cannot be used shows before anything is
/// stored; only Save copies it into the fonts folder and hands the font to `onSave`.
class CustomFontSheet : public QDialog {
    Q_OBJECT

public:
    using OnSave = std::function<void(const CustomStrokeFont&, const std::optional<std::string>& replacedFileName)>;

    CustomFontSheet(const QString& title, const CustomStrokeFont& initialDraft, bool isEditing, OnSave onSave,
                    QWidget* parent = nullptr);

    /// Asks for the font file; the open panel unless replaced. None when the user cancels.
    std::function<std::optional<std::filesystem::path>()> chooseFile;

    [[nodiscard]] QLineEdit* nameField() const noexcept { return name_; }
    [[nodiscard]] QComboBox* categoryPicker() const noexcept { return category_; }
    [[nodiscard]] QPushButton* chooseButton() const noexcept { return choose_; }
    [[nodiscard]] QLabel* fileLabel() const noexcept { return fileLabel_; }
    [[nodiscard]] QWidget* preview() const noexcept { return preview_; }
    [[nodiscard]] QLabel* parseErrorLabel() const noexcept { return parseError_; }
    [[nodiscard]] QLabel* importErrorLabel() const noexcept { return importError_; }
    [[nodiscard]] QPushButton* saveButton() const noexcept { return save_; }
    [[nodiscard]] const CustomFontDraft& draft() const noexcept { return draft_; }

private:
    void chooseFontFile();
    void save();
    void showState();

    CustomFontDraft draft_;
    OnSave onSave_;
    QLineEdit* name_;
    QComboBox* category_;
    QLabel* fileLabel_;
    QPushButton* choose_;
    QWidget* preview_;
    QLabel* parseError_;
    QLabel* importError_;
    QPushButton* save_;
};

}  // namespace penloom
