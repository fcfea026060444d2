#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

class LengthParameterControl;
class MinMaxParameterControl;

/// The section of a subdivision layer: the shape rows of `SubdivisionSectionRows`, the cell sizes in the display
/// unit, the cut rows, the gap in the display unit and the variation row.
class SubdivisionPatternSection final : public DedicatedPatternSection {
public:
    SubdivisionPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    SubdivisionPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                              QWidget* parent = nullptr);
    ~SubdivisionPatternSection() override;

    [[nodiscard]] MinMaxParameterControl& sizes() const noexcept { return *sizes_; }
    [[nodiscard]] SchemaParameterView& cutRows() const noexcept { return *cutRows_; }
    [[nodiscard]] LengthParameterControl& gap() const noexcept { return *gap_; }
    [[nodiscard]] SchemaParameterView& variationRow() const noexcept { return *variationRow_; }

protected:
    void refreshContent(const PatternConfig& config) override;

private:
    void build();

    MinMaxParameterControl* sizes_ = nullptr;
    SchemaParameterView* cutRows_ = nullptr;
    LengthParameterControl* gap_ = nullptr;
    SchemaParameterView* variationRow_ = nullptr;
};

}  // namespace penloom
