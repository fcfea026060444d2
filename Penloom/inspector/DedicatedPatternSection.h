#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/inspector/PatternSection.h"

#include <functional>

namespace penloom {

class SchemaParameterView;

/// The frame of the sections that a kind has of its own (`<Kind>PatternSection`): the header titled
/// "Inspector.Pattern.parametersLabel" and the kind's rows, built from the configuration at every change so that rows
/// may come and go with it. Number rows, lengths, pairs, pickers, toggles and the variation row (`rows::variation`) are
/// descriptors; a member adds rows of its own to `content()`, writing through `frame()`.
class DedicatedPatternSection : public PatternSection {
public:
    /// The kind's rows for a configuration of its type.
    using Rows = std::function<ParameterDescriptors(const PatternConfig&)>;

    DedicatedPatternSection(LayerPtr layer, DocumentEditor& editor, const std::type_info& configType, Rows rows,
                            RandomSource& random, QWidget* parent = nullptr);
    /// Edits through the protocol that the window's other pattern editors share.
    DedicatedPatternSection(LayerPtr layer, PatternEditProtocol& protocol, const std::type_info& configType, Rows rows,
                            RandomSource& random, QWidget* parent = nullptr);
    ~DedicatedPatternSection() override;

    [[nodiscard]] SchemaParameterView& rows() const noexcept { return *rowsView_; }

protected:
    void refreshContent(const PatternConfig& config) override;

private:
    void build();

    Rows makeRows_;
    SchemaParameterView* rowsView_;
};

}  // namespace penloom
