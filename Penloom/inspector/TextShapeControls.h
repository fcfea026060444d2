#pragma once

#include "Penloom/text/TextConfig.h"

#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QVBoxLayout;

namespace penloom {

class ResettableSectionHeader;
class TextSectionModel;

/// The text section's shape group: the layout picker and the rows of the chosen layout (arc angle and flip, spiral
/// spacing and flip, wave amplitude, count and follow). The rows are built again when the layout changes; otherwise
/// `refresh` shows the stored values in place. Pickers and toggles commit after their write, numeric rows when a drag
/// ends or a typed value is confirmed.
class TextShapeControls : public QWidget {
public:
    /// The model must outlive the controls.
    explicit TextShapeControls(TextSectionModel& model, QWidget* parent = nullptr);

    void refresh();

    [[nodiscard]] ResettableSectionHeader& header() const noexcept { return *header_; }
    [[nodiscard]] QComboBox& shapePicker() const noexcept { return *shapePicker_; }
    /// The rows below the picker, rebuilt with the layout.
    [[nodiscard]] QWidget& rows() const noexcept { return *rows_; }

private:
    void buildRows();

    TextSectionModel& model_;
    ResettableSectionHeader* header_;
    QComboBox* shapePicker_;
    QVBoxLayout* column_;
    QWidget* rows_ = nullptr;
    std::optional<TextLayout> builtLayout_;
    std::vector<std::pair<QCheckBox*, bool TextConfig::*>> toggles_;
};

}  // namespace penloom
