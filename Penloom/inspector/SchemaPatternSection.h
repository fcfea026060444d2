#pragma once

#include "Penloom/inspector/PatternSection.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {

class SchemaParameterView;
class SegmentedControl;

/// The section of a pattern kind without a section of its own, drawn from its configuration's schema: the header,
/// the design/formula switch where the schema offers it, the type pickers, the rows of the active parameter view and
/// the shared rows. A switch made with the switch carries the values over to the other view and is one undo step; a
/// mode brought back by undo or reset is shown as it is.
class SchemaPatternSection : public PatternSection {
    Q_OBJECT

public:
    /// Edits the layer's configuration of the type it holds now.
    SchemaPatternSection(const LayerPtr& layer, DocumentEditor& editor, RandomSource& random,
                         QWidget* parent = nullptr);
    SchemaPatternSection(const LayerPtr& layer, PatternEditProtocol& protocol, RandomSource& random,
                         QWidget* parent = nullptr);
    ~SchemaPatternSection() override;

    /// Null when the schema offers no switch.
    [[nodiscard]] SegmentedControl* modeSwitch() const;
    [[nodiscard]] SchemaParameterView& variantRows() const noexcept { return *variantRows_; }
    [[nodiscard]] SchemaParameterView& activeRows() const noexcept { return *activeRows_; }
    [[nodiscard]] SchemaParameterView& sharedRows() const noexcept { return *sharedRows_; }

protected:
    void refreshContent(const PatternConfig& config) override;

private:
    void build();
    void switchMode(ParameterMode mode);

    QWidget* modeRow_;
    SegmentedControl* modeSwitch_;
    SchemaParameterView* variantRows_;
    SchemaParameterView* activeRows_;
    SchemaParameterView* sharedRows_;
};

}  // namespace penloom
