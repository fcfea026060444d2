#pragma once

#include "Penloom/foundation/InkrelaySpeedDefaults.h"
#include "Penloom/inspector/model/StyleEditSnapshot.h"
#include "platform/base/ClosedRange.h"

#include <string_view>

namespace penloom {

/// The three speeds of a layer's own plotter speeds.
enum class PlotterSpeedField { speedPendown, speedPenup, acceleration };

/// The plotter-speed section of the style tab over the selected layers, in document order.
///
/// The switch shows whether the first selected layer has speeds of its own; a row shows its value, or the defaults'
/// when it has none. A row writes its one field into every selected layer, a layer without speeds starting from the
/// defaults. The row writes up to `commit` are one undo step "Undo.changePlotterSpeed"; the switch is a
/// step of its own, and none is recorded when nothing changed. Main thread only.
class PlotterSpeedSectionModel {
public:
    static constexpr std::string_view kActionKey = "Undo.changePlotterSpeed";
    static constexpr PlotterSpeedField kFields[] = {PlotterSpeedField::speedPendown, PlotterSpeedField::speedPenup,
                                                    PlotterSpeedField::acceleration};

    /// Both must outlive the model.
    PlotterSpeedSectionModel(DocumentEditor& editor, DocumentSelection& selection);

    [[nodiscard]] static platform::ClosedRange<int> range(PlotterSpeedField field) noexcept;
    [[nodiscard]] static std::string_view labelKey(PlotterSpeedField field) noexcept;
    [[nodiscard]] static LayerPlotterSpeed speed(const InkrelaySpeedDefaults& defaults) noexcept;

    [[nodiscard]] std::vector<LayerPtr> selectedLayers() const;

    /// Whether the first selected layer has speeds of its own; false with none selected.
    [[nodiscard]] bool isCustom() const;
    /// On: every selected layer without speeds gets the defaults, the others keep theirs. Off: every selected layer
    /// loses its speeds. One step.
    void setCustom(bool isOn, const InkrelaySpeedDefaults& defaults);

    /// The first selected layer's value, or the defaults' when it has no speeds or none is selected.
    [[nodiscard]] std::int64_t value(PlotterSpeedField field, const InkrelaySpeedDefaults& defaults) const;
    /// Whether a selected layer's value, read as `value` reads it, differs from the first one's.
    [[nodiscard]] bool isMixed(PlotterSpeedField field, const InkrelaySpeedDefaults& defaults) const;
    void setValue(PlotterSpeedField field, std::int64_t value, const InkrelaySpeedDefaults& defaults);
    void commit() { snapshot_.commit(); }

    /// Commits an open edit whose layers are no longer the selected ones.
    void followSelection() { snapshot_.follow(selectedLayers()); }

private:
    DocumentEditor& editor_;
    DocumentSelection& selection_;
    StyleEditSnapshot snapshot_;
};

}  // namespace penloom
