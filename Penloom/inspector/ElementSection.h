#pragma once

#include "Penloom/inspector/PatternSection.h"
#include "Penloom/inspector/model/ElementSectionModel.h"

namespace penloom {

class SchemaParameterView;

/// The element sub-section below the phyllotaxis and Halton sections: the glyph, its size and its scaling, headed
/// "Inspector.Pattern.elementHeader". Its reset restores a circle of the first preset's size with no scaling; its
/// randomise draws the three values alone. Each is one undo step, as is every edit of its rows.
class ElementSection : public PatternSection {
    Q_OBJECT

public:
    /// Shows nothing unless the layer holds a configuration with element fields.
    ElementSection(const LayerPtr& layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    ElementSection(const LayerPtr& layer, PatternEditProtocol& protocol, RandomSource& random, QWidget* parent = nullptr);
    ~ElementSection() override;

    [[nodiscard]] SchemaParameterView& rows() const noexcept { return *rows_; }

protected:
    void refreshContent(const PatternConfig& config) override;
    void reset() override;
    void randomize() override;

private:
    void build();

    std::optional<ElementSectionModel> model_;
    SchemaParameterView* rows_;
};

}  // namespace penloom
