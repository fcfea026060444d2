#pragma once

#include "Penloom/export/plotserver/settings/InkrelayAvailability.h"
#include "Penloom/inspector/model/StyleTabModel.h"

#include <QWidget>

namespace penloom {

class MasksSection;
class PlotterSpeedSection;
class RenderStyleSection;
class StrokeSection;
class TransformSection;

/// The output tab over the selected layers: stroke (unless every one is an imported drawing),
/// render style (while every one is a pattern or a text), masks (one layer
/// only), transform and plotter speeds (while a plot server is configured and its speed defaults are known, which the
/// tab fetches when they are missing); a hint when nothing is selected. An edit applies to every selected layer; a change of the
/// selection closes the pending edit, so that each undo step holds the layers it was made on.
class StyleTab : public QWidget {
    Q_OBJECT

public:
    /// Both must outlive the tab.
    StyleTab(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);
    /// Commits a pending edit.
    ~StyleTab() override;

    [[nodiscard]] StyleTabModel& model() noexcept { return model_; }
    /// Null unless one layer is selected.
    [[nodiscard]] MasksSection* masksSection() const noexcept { return masks_; }
    [[nodiscard]] StrokeSection& strokeSection() const noexcept { return *stroke_; }
    [[nodiscard]] RenderStyleSection& renderStyleSection() const noexcept { return *renderStyle_; }
    [[nodiscard]] TransformSection& transformSection() const noexcept { return *transform_; }
    [[nodiscard]] PlotterSpeedSection& plotterSpeedSection() const noexcept { return *speed_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void follow();
    /// Asks the plot server for its speed defaults when a server is configured and none are stored, once while the
    /// tab is shown with a selection.
    void loadSpeedDefaults();

    DocumentEditor& editor_;
    DocumentSelection& selection_;
    StyleTabModel model_;
    QWidget* hint_;
    StrokeSection* stroke_;
    RenderStyleSection* renderStyle_;
    TransformSection* transform_;
    PlotterSpeedSection* speed_;
    MasksSection* masks_ = nullptr;
    InkrelayAvailability inkrelay_;
    bool hasAskedForSpeedDefaults_ = false;
    platform::CancellationToken speedLoad_;
    platform::CancellationToken lifetime_;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
