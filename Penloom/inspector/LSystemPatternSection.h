#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

class QComboBox;

namespace penloom {

/// The section of an L-system layer: the type menu in its titled groups, then the rows of `LSystemSectionRows`. A
/// choice of type starts the type's own iterations and angle, in one step.
class LSystemPatternSection final : public DedicatedPatternSection {
public:
    LSystemPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    LSystemPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                          QWidget* parent = nullptr);

    /// The type menu: each group's title, which cannot be chosen, then its types.
    [[nodiscard]] QComboBox& typeMenu() const noexcept { return *typeMenu_; }

protected:
    void refreshContent(const PatternConfig& config) override;
    void changeEvent(QEvent* event) override;

private:
    void buildTypeRow();
    void paintGroupTitles();
    /// The user's choice of a menu entry.
    void choose(int entry);

    QComboBox* typeMenu_ = nullptr;
};

}  // namespace penloom
