/*
 * Reads and writes the plotter speeds of the selected layers. Reads treat a layer without speeds
 * as having the defaults, and the first selected layer speaks for the selection. Row writes go
 * through a snapshot that stays open until a commit, while the custom switch commits before and
 * after its own change.
 */
#include "Penloom/inspector/model/PlotterSpeedSectionModel.h"

#include <algorithm>

namespace penloom {
namespace {

// Gives a reference so that one switch serves both reading and writing. It points into `speed`, so
// callers pass a local copy that outlives its use.
std::int64_t& fieldOf(LayerPlotterSpeed& speed, PlotterSpeedField field) {
    switch (field) {
    case PlotterSpeedField::speedPendown:
        return speed.speedPendown;
    case PlotterSpeedField::speedPenup:
        return speed.speedPenup;
    case PlotterSpeedField::acceleration:
        return speed.acceleration;
    }
    return speed.speedPendown;
}

/// The layer's own speeds, or the defaults when it has none.
LayerPlotterSpeed effectiveSpeed(const Layer& layer, const InkrelaySpeedDefaults& defaults) {
    return layer.plotterSpeed().value_or(PlotterSpeedSectionModel::speed(defaults));
}

}  // namespace

PlotterSpeedSectionModel::PlotterSpeedSectionModel(DocumentEditor& editor, DocumentSelection& selection)
    : editor_(editor), selection_(selection), snapshot_(editor, std::string(kActionKey)) {}

platform::ClosedRange<int> PlotterSpeedSectionModel::range(PlotterSpeedField field) noexcept {
    return field == PlotterSpeedField::acceleration ? platform::ClosedRange<int>{1, 100}
                                                    : platform::ClosedRange<int>{1, 110};
}

std::string_view PlotterSpeedSectionModel::labelKey(PlotterSpeedField field) noexcept {
    switch (field) {
    case PlotterSpeedField::speedPendown:
        return "InkrelaySend.speedPendownLabel";
    case PlotterSpeedField::speedPenup:
        return "InkrelaySend.speedPenupLabel";
    case PlotterSpeedField::acceleration:
        return "InkrelaySend.accelerationLabel";
    }
    return {};
}

LayerPlotterSpeed PlotterSpeedSectionModel::speed(const InkrelaySpeedDefaults& defaults) noexcept {
    return {.speedPendown = defaults.speedPendown,
            .speedPenup = defaults.speedPenup,
            .acceleration = defaults.acceleration};
}

std::vector<LayerPtr> PlotterSpeedSectionModel::selectedLayers() const {
    return selection_.selectedLayers(editor_.document()->model().layers);
}

bool PlotterSpeedSectionModel::isCustom() const {
    const std::vector<LayerPtr> layers = selectedLayers();
    return !layers.empty() && layers.front()->plotterSpeed().has_value();
}

void PlotterSpeedSectionModel::setCustom(bool isOn, const InkrelaySpeedDefaults& defaults) {
    const std::vector<LayerPtr> layers = selectedLayers();
    // Ends pending row writes as their own step; without this the switch would be undone together
    // with them.
    snapshot_.commit();
    snapshot_.capture(layers);
    for (const LayerPtr& layer : layers) {
        if (!isOn)
            editor_.setPlotterSpeed(layer, std::nullopt);
        else if (!layer->plotterSpeed())
            editor_.setPlotterSpeed(layer, speed(defaults));
    }
    snapshot_.commit();
}

std::int64_t PlotterSpeedSectionModel::value(PlotterSpeedField field, const InkrelaySpeedDefaults& defaults) const {
    const std::vector<LayerPtr> layers = selectedLayers();
    LayerPlotterSpeed shown = layers.empty() ? speed(defaults) : effectiveSpeed(*layers.front(), defaults);
    return fieldOf(shown, field);
}

bool PlotterSpeedSectionModel::isMixed(PlotterSpeedField field, const InkrelaySpeedDefaults& defaults) const {
    const std::vector<LayerPtr> layers = selectedLayers();
    const auto read = [&](const LayerPtr& layer) {
        // Compares what the rows would show: with a default of 50, a layer without speeds and one
        // with its own 50 are not mixed, but the former and one with 60 are.
        LayerPlotterSpeed own = effectiveSpeed(*layer, defaults);
        return fieldOf(own, field);
    };
    // The size test must come first: in an empty list, `begin() + 1` would lie outside the vector.
    return layers.size() > 1 && std::any_of(layers.begin() + 1, layers.end(), [&](const LayerPtr& layer) {
               return read(layer) != read(layers.front());
           });
}

void PlotterSpeedSectionModel::setValue(PlotterSpeedField field, std::int64_t value,
                                        const InkrelaySpeedDefaults& defaults) {
    const std::vector<LayerPtr> layers = selectedLayers();
    // The capture comes before the first write, so that the step holds the speeds as they were. No
    // commit follows here; the caller ends the edit.
    snapshot_.capture(layers);
    for (const LayerPtr& layer : layers) {
        // A copy, so the other two fields are written back unchanged. Setting an acceleration of
        // 30 on a layer without speeds stores the two default pen speeds with 30, and the layer
        // then counts as custom.
        LayerPlotterSpeed own = effectiveSpeed(*layer, defaults);
        fieldOf(own, field) = value;
        editor_.setPlotterSpeed(layer, own);
    }
}

}  // namespace penloom
