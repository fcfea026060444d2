#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

class QLabel;
class QPushButton;

namespace penloom {

/// The section of a maze layer: the rows of `MazeSectionRows` and, while the maze draws its walls, the button that
/// adds a layer drawing its solution (`MazeSolutionLayer`).
class MazePatternSection final : public DedicatedPatternSection {
public:
    /// `selection` is the window's, which the new solution layer takes; it must outlive the section.
    MazePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                       DocumentSelection* selection = nullptr, QWidget* parent = nullptr);
    MazePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                       DocumentSelection* selection = nullptr, QWidget* parent = nullptr);

    /// The solution part: its title and the add-solution-layer button; hidden while the maze draws its solution.
    [[nodiscard]] QWidget& solutionPart() const noexcept { return *solutionPart_; }
    [[nodiscard]] QPushButton& addSolutionButton() const noexcept { return *addSolutionButton_; }

protected:
    void refreshContent(const PatternConfig& config) override;

private:
    void buildSolutionPart();
    void addSolutionLayer();

    DocumentSelection* selection_;
    QWidget* solutionPart_ = nullptr;
    QPushButton* addSolutionButton_ = nullptr;
};

}  // namespace penloom
