#pragma once

#include "Penloom/inspector/model/ParameterControlModel.h"
#include "Penloom/inspector/model/SplitActions.h"

namespace penloom {

/// The numeric row of the chosen strategy.
struct SplitControlRow {
    SplitParameter parameter;
    std::string labelKey;
    ParameterControlModel model;

    bool operator==(const SplitControlRow&) const = default;
};

/// A split button: the number of layers that the split yields, its icon, and what it does.
struct SplitButton {
    std::int64_t count = 2;
    bool splitsEverywhere = false;  ///< At every outline or section, not at one place: another icon.
    SplitAction action;
    bool isEnabled = true;

    bool operator==(const SplitButton&) const = default;
};

/// The split section of a pattern or text layer: the strategies on offer, the chosen one's numeric row and split
/// buttons, and the splits they run. A split is one undo step; it clears the preview and resets the controls. The
/// section holds one layer's controls at a time (`SplitPreviewControl::showLayer`). Main thread only.
class LayerSplitSectionModel {
public:
    static constexpr std::string_view kHeaderKey = "Inspector.Pattern.splitSectionHeader";
    static constexpr std::string_view kStrategyLabelKey = "Inspector.Pattern.splitStrategyLabel";
    static constexpr std::string_view kButtonKey = "Inspector.Pattern.splitButton%lld";

    LayerSplitSectionModel(DocumentEditor& editor, LayerPtr layer, SplitPreviewControl::SeedSource seeds = {});

    /// Whether a layer gets the section: pattern and text layers do.
    [[nodiscard]] static bool showsSection(const Layer& layer);

    [[nodiscard]] SplitPreviewControl& preview() noexcept { return preview_; }
    [[nodiscard]] const SplitPreviewControl& preview() const noexcept { return preview_; }
    [[nodiscard]] const SplitControls& controls() const noexcept { return preview_.controls(); }

    /// The strategies of the picker, in their order.
    [[nodiscard]] std::vector<SplitStrategy> strategies() const { return preview_.availableStrategies(); }
    /// The chosen strategy's numeric row; none when it has none or only one value would be possible.
    [[nodiscard]] std::optional<SplitControlRow> controlRow() const;
    /// The chosen strategy's buttons, in order; none while its layer does not allow the split.
    [[nodiscard]] std::vector<SplitButton> buttons() const;
    /// The text of a button: "Split into 3".
    [[nodiscard]] static std::string buttonText(const SplitButton& button);

    /// Runs a button's split; true when the layer was split. A split that no longer suits the layer does nothing, and
    /// its buttons are off until the layer or the controls change.
    bool perform(SplitAction action);

private:
    /// The chosen strategy's buttons as the layer and controls allow them.
    [[nodiscard]] std::vector<SplitButton> strategyButtons() const;
    /// Runs the split of `action` on `layer`; true when it split.
    bool splitLayer(const LayerPtr& layer, SplitAction action);

    SplitPreviewControl preview_;
    /// The layer and controls of the last split that did nothing.
    std::optional<std::pair<LayerAttributes, SplitControls>> refused_;
};

}  // namespace penloom
