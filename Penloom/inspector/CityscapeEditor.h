#pragma once

#include "Penloom/engines/shapes/CityscapeParameters.h"
#include "Penloom/inspector/model/PatternEditProtocol.h"

#include <QWidget>

#include <vector>

namespace penloom {

class RandomSource;
class ResettableSectionHeader;
class SchemaParameterView;

/// The editor of a cityscape layer: six sections, the buildings' parameters with the zoom picker, then footprints,
/// roofs, doors, windows and hatching, each under a header whose buttons reset or randomise that group alone
/// (`CityscapeEditorModel`). Rows edit through the protocol that the window's pattern editors share and follow every
/// change of the layer in place. Empty while the layer holds no cityscape.
class CityscapeEditor : public QWidget {
    Q_OBJECT

public:
    CityscapeEditor(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random, QWidget* parent = nullptr);
    ~CityscapeEditor() override;

    /// One section of the editor.
    struct Section {
        CityscapeElement element;
        ResettableSectionHeader* header;
        SchemaParameterView* rows;
    };

    /// In order; none when the layer held no cityscape as the editor was made.
    [[nodiscard]] const std::vector<Section>& sections() const noexcept { return sections_; }
    /// The section of a group; throws when there is none.
    [[nodiscard]] const Section& section(CityscapeElement element) const;

private:
    /// Shows the layer's configuration, or nothing while it holds no cityscape.
    void refresh();
    /// Every header's spinner follows the layer's computation.
    void showBusy();

    LayerPtr layer_;
    PatternEditProtocol& protocol_;
    RandomSource& random_;
    std::vector<Section> sections_;
    platform::Connection layerConnection_;
};

}  // namespace penloom
