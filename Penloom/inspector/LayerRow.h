#pragma once

#include "Penloom/document/edit/DocumentEditor.h"

#include <QRgb>
#include <QWidget>

#include <optional>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace penloom {

/// One row of the layers strip: the icon of the layer's type, its name and a box for its visibility. A double click
/// on the row (the strip passes it on) turns the name into a field; Return or leaving the field renames the layer,
/// Escape keeps the name. Clicks that the row does not use go on to the list, which selects rows.
class LayerRow : public QWidget {
    Q_OBJECT

public:
    /// Both must outlive the row.
    LayerRow(LayerPtr layer, DocumentEditor& editor, QWidget* parent = nullptr);
    ~LayerRow() override;

    [[nodiscard]] const LayerPtr& layer() const noexcept { return layer_; }
    [[nodiscard]] QLabel& icon() const noexcept { return *icon_; }
    [[nodiscard]] QLabel& nameLabel() const noexcept { return *name_; }
    [[nodiscard]] QLineEdit& nameField() const noexcept { return *field_; }
    [[nodiscard]] QCheckBox& visibilityBox() const noexcept { return *visible_; }
    [[nodiscard]] bool isEditing() const noexcept { return isEditing_; }

    /// Shows the field with the whole name, focused and selected.
    void beginRename();
    /// Stores the trimmed text as the name unless it is empty, and shows the name again.
    void commitRename();
    /// Shows the name again without storing the text.
    void cancelRename();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// What the icon shows; it is drawn anew only when that changes, not at every edit of the layer.
    struct IconLook {
        std::string_view symbol;
        QRgb tint = 0;
        bool warns = false;
        qreal scale = 1;
        bool operator==(const IconLook&) const = default;
    };

    /// Shows what differs from the layer; everything with `redraws`.
    void refresh(bool redraws = false);

    LayerPtr layer_;
    DocumentEditor& editor_;
    QLabel* icon_;
    QLabel* name_;
    QLineEdit* field_;
    QCheckBox* visible_;
    bool isEditing_ = false;
    std::optional<IconLook> iconLook_;
    platform::Connection layerConnection_;
};

}  // namespace penloom
