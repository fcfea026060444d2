#pragma once

#include "Penloom/inspector/model/RenderStyleBinding.h"

#include <QWidget>

class QComboBox;

namespace penloom {

class RenderStyleParameterRows;

/// The render-style section of the style tab: a picker each for the line, fill and repeat kind of the selected
/// layers, each followed by the parameter rows of its kind. A picker shows the first selected layer's kind, and no
/// choice when the layers differ.
class RenderStyleSection : public QWidget {
public:
    /// Both must outlive the section.
    RenderStyleSection(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent = nullptr);

    /// Shows the kinds as they are now, in place.
    void refresh();

    [[nodiscard]] RenderStyleBinding& binding() noexcept { return binding_; }
    [[nodiscard]] QComboBox& picker(RenderStylePart part) const;
    [[nodiscard]] RenderStyleParameterRows& parameterRows(RenderStylePart part) const;

private:
    RenderStyleBinding binding_;
    QComboBox* pickers_[3];
    RenderStyleParameterRows* rows_[3];
};

}  // namespace penloom
