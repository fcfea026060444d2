#pragma once

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace penloom {

class ResettableSectionHeader;
class SegmentedControl;
class TextSectionModel;

/// The text section's layout and alignment groups: font height, box width and height, wrap mode, letter and line
/// spacing, then the horizontal and vertical alignment. Font height, wrap mode, line spacing and the whole alignment
/// group belong to straight and waving text and are left out for circular layouts; the rows are built again when that
/// changes, otherwise `refresh` shows the stored values in place.
class TextLayoutControls : public QWidget {
public:
    /// The model must outlive the controls.
    explicit TextLayoutControls(TextSectionModel& model, QWidget* parent = nullptr);

    void refresh();

    [[nodiscard]] ResettableSectionHeader& layoutHeader() const noexcept { return *layoutHeader_; }
    /// Null for circular layouts.
    [[nodiscard]] ResettableSectionHeader* alignmentHeader() const noexcept { return alignmentHeader_; }
    /// Null for circular layouts.
    [[nodiscard]] SegmentedControl* wrapModePicker() const noexcept { return wrapMode_; }
    [[nodiscard]] SegmentedControl* horizontalPicker() const noexcept { return horizontal_; }
    [[nodiscard]] SegmentedControl* verticalPicker() const noexcept { return vertical_; }
    /// The rows, rebuilt with the layout.
    [[nodiscard]] QWidget& rows() const noexcept { return *rows_; }

private:
    void build();

    TextSectionModel& model_;
    QVBoxLayout* column_;
    QWidget* rows_ = nullptr;
    ResettableSectionHeader* layoutHeader_ = nullptr;
    ResettableSectionHeader* alignmentHeader_ = nullptr;
    SegmentedControl* wrapMode_ = nullptr;
    SegmentedControl* horizontal_ = nullptr;
    SegmentedControl* vertical_ = nullptr;
    std::optional<bool> builtLineRows_;
    std::optional<bool> builtFontHeight_;
};

}  // namespace penloom
