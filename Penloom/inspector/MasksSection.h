#pragma once

#include "Penloom/inspector/model/MasksSectionModel.h"

#include <QWidget>

class QToolButton;
class QVBoxLayout;

namespace penloom {

class MaskRow;

/// The cut-out masks of one layer: a row per mask, the selected one highlighted, and a menu that adds a rectangle or
/// an ellipse. It follows the layer's masks and the selected mask, whoever changes them.
class MasksSection : public QWidget {
    Q_OBJECT

public:
    /// All must outlive the section.
    MasksSection(LayerPtr layer, DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);
    ~MasksSection() override;

    [[nodiscard]] MasksSectionModel& model() noexcept { return model_; }
    [[nodiscard]] int rowCount() const noexcept { return static_cast<int>(rows_.size()); }
    [[nodiscard]] MaskRow* row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] QToolButton& addButton() const noexcept { return *add_; }

private:
    void refresh();

    MasksSectionModel model_;
    DocumentSelection& selection_;
    QVBoxLayout* rowsLayout_;
    QToolButton* add_;
    std::vector<MaskRow*> rows_;
    std::vector<LayerMask> shownMasks_;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
