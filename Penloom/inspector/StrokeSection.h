#pragma once

#include "Penloom/inspector/model/StyleTabModel.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

namespace penloom {

class LengthParameterControl;

/// The style tab's stroke rows: width, dash, gap (while some selected layer is dashed) and colour, over the tab's
/// model. A row shows the first selected layer's value, with the hint "Mixed" when the others differ.
class StrokeSection : public QWidget {
    Q_OBJECT

public:
    /// `model` must outlive the section.
    explicit StrokeSection(StyleTabModel& model, QWidget* parent = nullptr);

    /// Shows the values as they are now, in place.
    void refresh();

    [[nodiscard]] LengthParameterControl& row(StrokeField field) const;
    [[nodiscard]] QPushButton& colorButton() const noexcept { return *color_; }
    /// Asks for a colour; the tab's own asks with a dialog, tests replace it.
    std::function<std::optional<QColor>(const QColor& current)> chooseColor;

private:
    StyleTabModel& model_;
    LengthParameterControl* rows_[3];
    QPushButton* color_;
};

}  // namespace penloom
