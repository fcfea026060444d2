#pragma once

#include "Penloom/inspector/model/RenderStyleBinding.h"
#include "Penloom/inspector/model/RenderStyleSectionInputs.h"

#include <QWidget>

class QComboBox;

namespace penloom {

class RenderStyleParameterRows;
class ResettableSectionHeader;

/// The render-style section of the style tab: the line, fill and repeats of the selected layers, each part under a
/// header with a reset button, with a picker of its kind followed by the parameter rows of that kind. A picker shows
/// the first selected layer's kind, and no choice when the layers differ. The fill part offers the ring fills only
/// where they suit the layers, and is left out while no fill can apply and none is set. The headers show a spinner
/// while a selected layer is computed.
class RenderStyleSection : public QWidget {
public:
    /// Both must outlive the section.
    RenderStyleSection(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);

    /// Shows the kinds as they are now, in place.
    void refresh();

    [[nodiscard]] RenderStyleBinding& binding() noexcept { return binding_; }
    [[nodiscard]] const RenderStyleSectionInputs& inputs() const noexcept { return inputs_; }
    /// The part's header, picker and rows.
    [[nodiscard]] QWidget& part(RenderStylePart part) const;
    [[nodiscard]] ResettableSectionHeader& header(RenderStylePart part) const;
    /// Each item's data is its kind as a number.
    [[nodiscard]] QComboBox& picker(RenderStylePart part) const;
    [[nodiscard]] RenderStyleParameterRows& parameterRows(RenderStylePart part) const;

private:
    void fillFillPicker(FillKind current);
    /// Listens to the selected layers' computations, which decide the busy state and whether a fill applies.
    void followLayers(const std::vector<LayerPtr>& layers);

    RenderStyleBinding binding_;
    RenderStyleSectionInputs inputs_;
    std::vector<FillKind> offeredFills_;
    QWidget* parts_[3];
    ResettableSectionHeader* headers_[3];
    QComboBox* pickers_[3];
    RenderStyleParameterRows* rows_[3];
    std::vector<LayerPtr> followedLayers_;
    std::vector<platform::Connection> layerConnections_;
};

}  // namespace penloom
