#pragma once

#include "Penloom/inspector/model/StyleTabModel.h"

#include <QWidget>

namespace penloom {

class MasksSection;
class RenderStyleSection;
class StrokeSection;
class TransformSection;

/// The output tab over the selected layers: stroke (unless every one is an imported drawing),
/// render style (while every one is a pattern or a text), masks (one layer
/// only) and transform; a hint when nothing is selected. An edit applies to every selected layer; a change of the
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

private:
    void follow();

    DocumentEditor& editor_;
    DocumentSelection& selection_;
    StyleTabModel model_;
    QWidget* hint_;
    StrokeSection* stroke_;
    RenderStyleSection* renderStyle_;
    TransformSection* transform_;
    MasksSection* masks_ = nullptr;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
