#pragma once

#include "Penloom/inspector/model/LayerSplitSectionModel.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QVBoxLayout;

namespace penloom {

class ParameterControl;
class ResettableSectionHeader;

/// The section that splits the edited layer into sibling layers: a header whose reset clears the split, the picker of
/// the strategies that the layer offers, and the chosen strategy's numeric row and split buttons. While a strategy is
/// chosen the canvas previews it. The section belongs to one layer; leaving the screen, or being destroyed, clears
/// that layer's preview. It updates in place, so a drag of its row keeps the focus.
class LayerSplitSection : public QWidget {
    Q_OBJECT

public:
    LayerSplitSection(LayerPtr layer, DocumentEditor& editor, QWidget* parent = nullptr);
    ~LayerSplitSection() override;

    [[nodiscard]] LayerSplitSectionModel& model() noexcept { return model_; }
    [[nodiscard]] QComboBox& strategyPicker() const noexcept { return *picker_; }
    [[nodiscard]] ResettableSectionHeader& header() const noexcept { return *header_; }
    /// The chosen strategy's numeric row; null when it has none.
    [[nodiscard]] ParameterControl* control() const noexcept { return control_; }
    [[nodiscard]] const std::vector<QPushButton*>& buttons() const noexcept { return buttons_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// Brings picker, row and buttons in line with the model.
    void refresh();
    void refreshPicker();
    void refreshControl();
    void refreshButtons();

    LayerSplitSectionModel model_;
    ResettableSectionHeader* header_;
    QComboBox* picker_;
    std::vector<SplitStrategy> shownStrategies_;  ///< The picker's items, in order: only `refreshPicker` sets them.
    QVBoxLayout* rows_;
    ParameterControl* control_ = nullptr;
    std::optional<SplitControlRow> shownRow_;
    std::vector<QPushButton*> buttons_;
    std::vector<SplitButton> shownButtons_;
    platform::Connection layerConnection_;
    platform::Connection offerConnection_;
};

}  // namespace penloom
