#pragma once

#include "Penloom/inspector/model/RenderStyleRows.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace penloom {

/// The parameter rows of one part of the selected layers' render style, for the first selected layer's kind:
/// sliders, lengths in the display unit, pickers and switches made from the part's declared rows. Sliders and fields commit at the end of a drag
/// or entry, pickers and switches after their write. The rows are made again only when the kind changes, so a
/// control keeps its focus while the values change under it.
class RenderStyleParameterRows : public QWidget {
public:
    /// `binding` must outlive the rows.
    RenderStyleParameterRows(RenderStyleBinding& binding, RenderStylePart part, QWidget* parent = nullptr);

    /// Shows the values, making the rows again for another kind.
    void refresh();
    /// The controls, in the order of the rows.
    [[nodiscard]] const std::vector<QWidget*>& controls() const noexcept { return controls_; }

private:
    void rebuild();
    [[nodiscard]] std::size_t kindIndex() const;

    RenderStyleBinding& binding_;
    RenderStylePart part_;
    QVBoxLayout* layout_;
    std::size_t shownKind_ = static_cast<std::size_t>(-1);
    ParameterDescriptors rows_;
    std::vector<QWidget*> controls_;
    std::vector<std::function<void()>> refreshers_;
};

}  // namespace penloom
