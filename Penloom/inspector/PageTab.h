#pragma once

#include "Penloom/inspector/model/PageTabModel.h"
#include "Penloom/widgets/PaperSizePicker.h"

#include <QWidget>

#include <array>

class QPushButton;

namespace penloom {

class MarginField;
class SegmentedControl;

/// The page tab: paper size, orientation and the paper's colour, then the four margins, each header with a reset.
/// Every edit is one undo step. It follows the page, an undo included, and the paper sizes of the settings, without
/// disturbing a field being typed in.
class PageTab : public QWidget {
    Q_OBJECT

public:
    /// Must outlive the tab.
    explicit PageTab(DocumentEditor& editor, QWidget* parent = nullptr);
    ~PageTab() override;

    [[nodiscard]] PageTabModel& model() noexcept { return model_; }
    [[nodiscard]] PaperSizePicker& paperSizeBox() const noexcept { return *paperSize_; }
    [[nodiscard]] SegmentedControl& orientationControl() const noexcept { return *orientation_; }
    [[nodiscard]] QPushButton& colorButton() const noexcept { return *color_; }
    [[nodiscard]] MarginField& marginField(PageTabModel::Side side) const;
    /// Asks for the paper's colour, starting from the current one; none when cancelled. A colour dialog unless
    /// replaced.
    std::function<std::optional<QColor>(const QColor&)> chooseColor;

    void resetPaper() { model_.resetPaper(); }
    void resetMargins() { model_.resetMargins(); }

private:
    void refresh();

    PageTabModel model_;
    std::vector<PaperSizeEntry> entries_;
    PaperSizePicker* paperSize_;
    SegmentedControl* orientation_;
    QPushButton* color_;
    std::array<MarginField*, 4> margins_{};
    std::optional<LengthUnit> shownUnit_;
    platform::Connection documentConnection_;
    platform::Connection settingsConnection_;
};

}  // namespace penloom
