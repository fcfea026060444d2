#pragma once

#include "Penloom/inspector/model/PlotterSpeedSectionModel.h"

#include <QWidget>

#include <optional>

class QCheckBox;

namespace penloom {

class ParameterControl;

/// The style tab's plotter speeds: a switch for speeds of the selected layers' own, a caption, and while it is on a
/// row each for the pen-down speed, the pen-up speed and the acceleration. New speeds start from the plot server's
/// defaults, which the tab hands in; the rows show the hint "Mixed" when the layers differ.
class PlotterSpeedSection : public QWidget {
    Q_OBJECT

public:
    /// Both must outlive the section.
    PlotterSpeedSection(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);
    /// Commits a pending edit.
    ~PlotterSpeedSection() override;

    /// The defaults that new speeds start from; the tab hides the section while there are none.
    void setDefaults(std::optional<InkrelaySpeedDefaults> defaults);
    [[nodiscard]] const std::optional<InkrelaySpeedDefaults>& defaults() const noexcept { return defaults_; }
    /// Shows the values as they are now, in place.
    void refresh();

    [[nodiscard]] PlotterSpeedSectionModel& model() noexcept { return model_; }
    [[nodiscard]] QCheckBox& customSwitch() const noexcept { return *switch_; }
    [[nodiscard]] ParameterControl& row(PlotterSpeedField field) const;

private:
    [[nodiscard]] InkrelaySpeedDefaults currentDefaults() const { return defaults_.value_or(InkrelaySpeedDefaults{}); }

    PlotterSpeedSectionModel model_;
    std::optional<InkrelaySpeedDefaults> defaults_;
    QCheckBox* switch_;
    ParameterControl* rows_[3];
};

}  // namespace penloom
