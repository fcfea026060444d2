#pragma once

#include "Penloom/settings/model/CustomPaperSizeDraft.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace penloom {

/// The sheet in which the user names a custom paper size and types its sides in the display unit. It stores
/// nothing: Save hands the finished size to `onSave` and closes the sheet. While the size cannot be saved, a line
/// says why.
class CustomPaperSizeSheet : public QDialog {
    Q_OBJECT

public:
    using OnSave = std::function<void(const CustomPaperSize&)>;

    CustomPaperSizeSheet(const QString& title, const CustomPaperSize& initialDraft, OnSave onSave,
                         QWidget* parent = nullptr);

    [[nodiscard]] QLineEdit* nameField() const noexcept { return name_; }
    [[nodiscard]] QLineEdit* widthField() const noexcept { return width_; }
    [[nodiscard]] QLineEdit* heightField() const noexcept { return height_; }
    [[nodiscard]] QPushButton* saveButton() const noexcept { return save_; }
    [[nodiscard]] QLabel* problemLabel() const noexcept { return problem_; }

private:
    void edited();
    void save();

    CustomPaperSizeDraft draft_;
    OnSave onSave_;
    QLineEdit* name_;
    QLineEdit* width_;
    QLineEdit* height_;
    QLabel* problem_;
    QPushButton* save_;
};

}  // namespace penloom
